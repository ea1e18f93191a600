#include "Tools/GenerateImage/Panel/ResultActions.h"

#include "Core/Service/ClipboardImage.h"
#include "Tools/Shared/ImageData.h"

#include <QFileInfo>

namespace orv {
namespace {

/// PNG is the one image format that every application pastes.
Task<std::optional<QByteArray>> pngOf(GeneratedImageResult result)
{
    if (isPNG(result.fileData))
        co_return result.fileData;
    const auto encode = [image = result.image] { return encodedAsPNG(image); };
    co_return co_await inBackground(encode);
}

GeneratedImageResult reopened(const GenHistoryEntry& entry, const QImage& thumbnail)
{
    GeneratedImageResult result{.entry = entry, .image = thumbnail, .isReopened = true};
    if (!entry.savedPath || !QFileInfo::exists(*entry.savedPath)) {
        result.entry.savedPath.reset();
        return result;
    }
    const QByteArray data = readImageFile(*entry.savedPath);
    if (const QImage image = decodedImage(data); !image.isNull()) {
        result.image = image;
        result.fileData = data;
    }
    return result;
}

} // namespace

ResultActions::ResultActions(GenerateImageModel& model, Clipboard& clipboard, Workspace& workspace)
    : m_model(model)
    , m_clipboard(clipboard)
    , m_workspace(workspace)
{
}

Task<bool> ResultActions::copy(ImageCopyMode kind)
{
    if (!m_model.result())
        co_return false;
    const Run run = m_copying.begin();
    const GeneratedImageResult result = *m_model.result();

    if (kind == ImageCopyMode::Link) {
        m_clipboard.writeText(result.link());
    } else {
        const std::optional<QByteArray> png = co_await pngOf(result);
        if (run.cancelled() || !png)
            co_return false;
        m_clipboard.write({{"image/png", *png}});
    }
    if (m_model.shows(result))
        m_model.flashCopied(kind);
    co_return true;
}

void ResultActions::revealSavedFile()
{
    if (m_model.hasSavedFile())
        m_workspace.reveal(*m_model.result()->entry.savedPath);
}

Task<> ResultActions::openHistoryEntry(GenHistoryEntry entry)
{
    const Run run = m_opening.begin();
    const auto load = [entry, thumbnail = m_model.history().thumbnail(entry.id)] { return reopened(entry, thumbnail); };
    const GeneratedImageResult result = co_await inBackground(load);
    if (run.cancelled() || m_model.stage() != GenerateImageModel::Stage::History)
        co_return;
    m_model.showReopened(result.image.isNull() ? std::nullopt : std::optional(result));
}

} // namespace orv
