#include "Tools/GenerateImage/Panel/GenerateImageModel.h"

#include "Core/Panels/PaletteList.h"

namespace orv {
namespace {

constexpr int fullHeight = 500;
constexpr int creatingHeight = 280;
constexpr int lowestResultHeight = 340;

/// Only an image far wider than tall leaves the card lower than its full height.
int heightAround(const QImage& image)
{
    constexpr double imageWidth = 596;
    constexpr double restOfCard = 188;
    if (image.isNull())
        return fullHeight;
    const double height = imageWidth * image.height() / image.width() + restOfCard;
    return qRound(std::clamp<double>(height, lowestResultHeight, fullHeight));
}

} // namespace

GenerateImageModel::GenerateImageModel(GenerateImageSettings& settings, GenerateImageHistory& history)
    : m_settings(settings)
    , m_history(history)
{
    connect(&settings, &Observable::changed, this, &Observable::changed);
    connect(&history, &Observable::changed, this, &Observable::changed);

    m_messageExpiry.setSingleShot(true);
    m_messageExpiry.callOnTimeout(this, [this] { publish(m_composer.errorMessage, std::nullopt); });
    m_copiedExpiry.setSingleShot(true);
    m_copiedExpiry.callOnTimeout(this, [this] { publish(m_composer.copiedKind, std::nullopt); });
}

GenerateImageModel::Stage GenerateImageModel::stage() const
{
    if (m_isShowingHistory)
        return Stage::History;
    return m_isChoosingModel ? Stage::Chooser : Stage::Compose;
}

GenerateImageModel::Content GenerateImageModel::content() const
{
    if (result())
        return Content::Result;
    if (isGenerating())
        return Content::Generating;
    if (errorMessage())
        return Content::Error;
    if (mode() == GenerateMode::Create)
        return Content::Creating;
    return referenceImages().isEmpty() ? Content::AwaitingPhoto : Content::Editing;
}

int GenerateImageModel::stageHeight() const
{
    if (stage() != Stage::Compose)
        return fullHeight;
    if (result())
        return heightAround(result()->image);
    return mode() == GenerateMode::Edit ? fullHeight : creatingHeight;
}

void GenerateImageModel::reset()
{
    m_composer = {};
    Q_EMIT changed();
}

void GenerateImageModel::startOver()
{
    m_composer = {};
    m_isShowingHistory = false;
    beginChoosingModel();
}

void GenerateImageModel::setModel(ImageGenModel model)
{
    m_settings.set(&ImageChoices::model, model);
}

void GenerateImageModel::beginChoosingModel()
{
    m_highlightedModel = choices().model;
    m_isChoosingModel = true;
    Q_EMIT changed();
}

void GenerateImageModel::moveModelHighlight(int step)
{
    const int index =
        steppedIndex(static_cast<int>(m_highlightedModel), step, static_cast<int>(imageGenModels().size()));
    publish(m_highlightedModel, imageGenModels().at(index).model);
}

void GenerateImageModel::confirmChosenModel(ImageGenModel model)
{
    m_isChoosingModel = false;
    setModel(model);
}

void GenerateImageModel::toggleMode()
{
    setMode(mode() == GenerateMode::Create ? GenerateMode::Edit : GenerateMode::Create);
}

void GenerateImageModel::attach(const QList<ReferenceImage>& photos)
{
    if (photos.isEmpty())
        return;
    m_composer.mode = GenerateMode::Edit;

    QList<ReferenceImage>& attached = m_composer.referenceImages;
    const qsizetype countIfAllFit = attached.size() + photos.size();
    for (const ReferenceImage& photo : photos) {
        if (attached.size() < ReferenceImage::maxCount && !photo.isTooLarge())
            attached.append(photo);
    }
    if (attached.size() < countIfAllFit) {
        setMessage(attached.size() < ReferenceImage::maxCount
                       ? "Some images were skipped — each reference must be under 8 MB."
                       : QString("Up to %1 reference images per generation.").arg(ReferenceImage::maxCount));
        m_messageExpiry.start(3s);
    }
    Q_EMIT changed();
}

void GenerateImageModel::removeReference(const QUuid& id)
{
    if (m_composer.referenceImages.removeIf([&id](const ReferenceImage& photo) { return photo.id == id; }) > 0)
        Q_EMIT changed();
}

void GenerateImageModel::showError(const QString& message)
{
    setMessage(message);
    Q_EMIT changed();
}

void GenerateImageModel::beginGenerating(const QString& prompt)
{
    m_composer.pending = Pending{prompt, QDateTime::currentDateTimeUtc()};
    m_composer.prompt.clear();
    setResult(std::nullopt);
    Q_EMIT changed();
}

void GenerateImageModel::abandonGenerating(const std::optional<QString>& message)
{
    if (const auto abandoned = std::exchange(m_composer.pending, std::nullopt))
        m_composer.prompt = abandoned->prompt;
    setMessage(message);
    Q_EMIT changed();
}

void GenerateImageModel::finishGenerating(GeneratedImageResult result)
{
    m_composer.pending.reset();
    m_composer.referenceImages.clear();
    setResult(std::move(result));
    Q_EMIT changed();
}

bool GenerateImageModel::shows(const GeneratedImageResult& other) const
{
    return result() && result()->entry.id == other.entry.id;
}

void GenerateImageModel::flashCopied(ImageCopyMode kind)
{
    if (!result())
        return;
    m_composer.result->lastCopied = kind;
    m_composer.copiedKind = kind;
    m_copiedExpiry.start(1500ms);
    Q_EMIT changed();
}

void GenerateImageModel::refine(const ReferenceImage& photo)
{
    if (!result())
        return;
    m_composer.prompt = result()->entry.prompt;
    m_composer.referenceImages.clear();
    setResult(std::nullopt);
    attach({photo});
}

std::optional<GenHistoryEntry> GenerateImageModel::selectedHistoryEntry() const
{
    const QList<GenHistoryEntry>& entries = m_history.entries();
    return m_historyIndex < entries.size() ? std::optional(entries.at(m_historyIndex)) : std::nullopt;
}

void GenerateImageModel::toggleHistory()
{
    if (isGenerating())
        return;
    m_historyIndex = 0;
    publish(m_isShowingHistory, !m_isShowingHistory);
}

void GenerateImageModel::moveHistorySelection(int step)
{
    publish(m_historyIndex, steppedIndex(m_historyIndex, step, static_cast<int>(m_history.entries().size())));
}

void GenerateImageModel::showReopened(std::optional<GeneratedImageResult> result)
{
    if (result)
        setResult(std::move(result));
    else
        setMessage("That image is gone — its Desktop file was moved and no preview was kept.");
    m_isShowingHistory = false;
    m_isChoosingModel = false;
    Q_EMIT changed();
}

void GenerateImageModel::setMessage(std::optional<QString> message)
{
    m_messageExpiry.stop(); // It was counting for the message before this one.
    m_composer.errorMessage = std::move(message);
}

void GenerateImageModel::setResult(std::optional<GeneratedImageResult> result)
{
    m_composer.result = std::move(result);
    m_composer.copiedKind.reset();
    setMessage(std::nullopt);
}

} // namespace orv
