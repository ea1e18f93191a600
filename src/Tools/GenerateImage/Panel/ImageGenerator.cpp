#include "Tools/GenerateImage/Panel/ImageGenerator.h"

#include "Tools/GenerateImage/Client/GenerateImageError.h"
#include "Tools/GenerateImage/History/DesktopCopy.h"
#include "Tools/Shared/ImageData.h"

namespace orv {
namespace {

using GenerateImageClient::Generated;
using GenerateImageClient::Request;

Result<GeneratedImageResult> decodeAndSave(const Request& request, const Generated& generated, const QString& desktop)
{
    const QImage image = decodedImage(generated.data);
    if (image.isNull())
        return GenerateImageError::noURLInResponse();
    const GenHistoryEntry entry{
        .id = QUuid::createUuid(),
        .date = QDateTime::currentDateTimeUtc(),
        .prompt = request.prompt,
        .modelLabel = infoOf(modelWithSlug(generated.modelSlug).value_or(request.model)).label,
        .remoteURL = generated.remoteURL,
        .savedPath = saveToDesktop(desktop, generated.data, request.prompt, generated.fileExtension),
        .cost = generated.cost,
        .expiresAt = generated.expiresAt,
    };
    return GeneratedImageResult{.entry = entry, .image = image, .fileData = generated.data};
}

/// An image that has reached the Desktop also goes into the history, even if `run` was cancelled during the save.
Task<Result<GeneratedImageResult>> produce(ImageGenerator::Surroundings surroundings, Request request, Run run)
{
    const Result<Generated> generated = co_await GenerateImageClient::generate(surroundings.service, request, run);
    if (run.cancelled())
        co_return Error::cancellation();
    if (!generated)
        co_return generated.error();

    const auto save = [=, desktop = surroundings.desktopFolder()] {
        return decodeAndSave(request, *generated, desktop);
    };
    const Result<GeneratedImageResult> result = co_await inBackground(save);
    if (result)
        surroundings.history.add(result->entry, result->image);
    co_return result;
}

ToastContent readyToast(const GeneratedImageResult& result, ImageCopyMode copied, Workspace& workspace)
{
    return {
        .icon = "checkmark.circle.fill",
        .iconColor = Theme::green,
        .title = QString("Image ready — ") + (copied == ImageCopyMode::Link ? "link copied" : "image copied")
            + (result.entry.savedPath ? ", saved to Desktop" : ""),
        .detail = result.link(),
        .completes = true,
        .onTap = [&workspace, url = result.entry.remoteURL] { workspace.open(url); },
    };
}

} // namespace

ImageGenerator::ImageGenerator(GenerateImageModel& model, ResultActions& results, Surroundings surroundings)
    : m_model(model)
    , m_results(results)
    , m_surroundings(std::move(surroundings))
{
}

Task<> ImageGenerator::submit()
{
    const QString prompt = m_model.prompt().trimmed();
    if (prompt.isEmpty() || m_model.isGenerating())
        co_return;
    if (const std::optional<QString> objection = objectionTo(prompt)) {
        m_model.showError(*objection);
        co_return;
    }

    const Run run = m_generation.begin();
    const Request request = requestFor(prompt);
    m_model.beginGenerating(prompt);
    const Result<GeneratedImageResult> result = co_await produce(m_surroundings, request, run);
    if (run.cancelled())
        co_return;
    if (result)
        co_await present(*result);
    else
        m_model.abandonGenerating(result.error().message);
}

void ImageGenerator::cancel()
{
    m_generation.cancel();
    m_model.abandonGenerating(std::nullopt);
}

std::optional<QString> ImageGenerator::objectionTo(const QString& prompt) const
{
    if (const qsizetype bytes = prompt.toUtf8().size(); bytes > GenerateImageModel::maxPromptBytes) {
        return QString("That prompt is too long (%1/%2 bytes — accents and emoji count extra). Trim it a little.")
            .arg(bytes)
            .arg(GenerateImageModel::maxPromptBytes);
    }
    if (m_model.mode() == GenerateMode::Edit && m_model.referenceImages().isEmpty())
        return "Add the photo you want to edit first — Choose Photo, Ctrl+V, or drag it in.";
    return std::nullopt;
}

Request ImageGenerator::requestFor(const QString& prompt) const
{
    const ImageChoices& choices = m_model.choices();
    return {
        .prompt = prompt,
        .model = choices.model,
        .aspectRatio = choices.aspectRatio,
        .background = backgroundFor(choices.model, choices.background),
        .referenceImages = m_model.mode() == GenerateMode::Edit ? m_model.referenceImages() : QList<ReferenceImage>(),
    };
}

Task<> ImageGenerator::present(GeneratedImageResult result)
{
    const ImageCopyMode kind = m_model.choices().copyMode;
    m_model.finishGenerating(result);
    const bool isCopied = co_await m_results.copy(kind);
    if (isCopied)
        m_surroundings.showToast(readyToast(result, kind, m_surroundings.workspace));
}

} // namespace orv
