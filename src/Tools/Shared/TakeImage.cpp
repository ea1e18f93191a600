#include "Tools/Shared/TakeImage.h"

#include "Core/Panels/RegionSelectionController.h"
#include "Core/Panels/ScreenRecording.h"
#include "Core/Panels/ToastController.h"
#include "Platform/Desktop.h"

namespace orv {
namespace {

Task<std::optional<ClipboardImage>> fromClipboard(QString shortcut)
{
    Result<std::optional<ClipboardImage>> image = co_await ClipboardImages::read(*Desktop::shared().clipboard);
    if (!image) {
        // Its owner may hold an image, so saying there is none would send the user looking for the wrong fault.
        ToastController::shared().show({.icon = "photo.badge.exclamationmark",
                                        .title = "The app holding the clipboard isn't answering",
                                        .detail = "Copy the image again, then press " + shortcut},
                                       4s);
        co_return std::nullopt;
    }
    if (!*image) {
        ToastController::shared().show({.icon = "photo.badge.exclamationmark",
                                        .title = "No image on the clipboard",
                                        .detail = "Copy an image first, then press " + shortcut},
                                       4s);
    }
    co_return std::move(*image);
}

Task<std::optional<ClipboardImage>> fromRegion(QString label, QString icon)
{
    const bool mayCapture = co_await ScreenRecording::checkOrExplain();
    if (!mayCapture)
        co_return std::nullopt;
    const Result<QByteArray> png = co_await RegionSelectionController::shared().begin(label, icon);
    if (!png)
        co_return std::nullopt;
    co_return ClipboardImage::png(*png, "selection.png");
}

} // namespace

Task<std::optional<ClipboardImage>> takeImage(ImageSource source, const Tool& tool)
{
    return source == ImageSource::Clipboard ? fromClipboard(tool.shortcutDisplay())
                                            : fromRegion(tool.name(), tool.icon());
}

} // namespace orv
