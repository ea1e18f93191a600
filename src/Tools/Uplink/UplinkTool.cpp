#include "Tools/Uplink/UplinkTool.h"

#include "Core/Panels/SettingsPage.h"
#include "Tools/Shared/ImageData.h"
#include "Tools/Shared/TakeImage.h"
#include "Tools/Shared/WorkToasts.h"
#include "Tools/Uplink/UplinkSettings.h"
#include "Tools/Uplink/UplinkSettingsView.h"
#include "Tools/Uplink/UplinkUploader.h"

namespace orv {

UplinkTool::UplinkTool()
    : Tool({.id = "uplink",
            .name = "Image to URL",
            .icon = "link.badge.plus",
            .defaultHotkey = Hotkey::controlAlt("U"),
            .requiresNetwork = true})
{
}

QWidget* UplinkTool::makeSettingsView()
{
    return SettingsPage(*this, UplinkSettingsView(UplinkSettings::shared(), Service::shared()));
}

void UplinkTool::activate()
{
    takeAndUpload();
}

Task<> UplinkTool::takeAndUpload()
{
    if (const std::optional<ClipboardImage> image = co_await takeImage(UplinkSettings::shared()->source, *this))
        co_await upload(*image);
}

Task<> UplinkTool::upload(ClipboardImage image)
{
    const Run run = m_upload.begin();
    WorkToasts::showProgress("arrow.up.circle", QString("Uploading image… (%1 KB)").arg(image.data.size() / 1024),
                             120s);

    Task<QImage> decoding = inBackground([bytes = image.data] { return thumbnailOf(decodedImage(bytes)); });
    const Result<QString> link = co_await UplinkUploader::upload(Service::shared(), image, run);
    const QImage thumbnail = co_await decoding;
    if (run.cancelled())
        co_return;
    if (link)
        WorkToasts::deliverLink(*link, "Link copied to clipboard", thumbnail);
    else
        WorkToasts::showFailure("Upload failed", link.error());
}

} // namespace orv
