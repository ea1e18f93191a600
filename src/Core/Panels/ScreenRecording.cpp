#include "Core/Panels/ScreenRecording.h"

#include "Core/Framework/AppRequests.h"
#include "Core/Panels/ToastController.h"
#include "Platform/Desktop.h"

namespace orv::ScreenRecording {
namespace {

void showToast()
{
    ToastController::shared().show({.icon = "rectangle.dashed.badge.record",
                                    .title = "Screen Recording permission needed",
                                    .detail = "Enable Orv in Settings → General → Permissions"},
                                   8s);
}

} // namespace

Task<bool> obtain()
{
    Permissions& permissions = *Desktop::shared().permissions;
    if (permissions.isGranted(Permission::ScreenRecording))
        co_return true;
    const Result<> granted = co_await permissions.request(Permission::ScreenRecording);
    if (!granted)
        showToast();
    co_return static_cast<bool>(granted);
}

bool checkOrRequest()
{
    if (Desktop::shared().permissions->status(Permission::ScreenRecording) != Permissions::Status::Unavailable)
        return true;
    obtain();
    return false;
}

Task<bool> checkOrExplain()
{
    const bool isGranted = co_await obtain();
    if (!isGranted)
        Q_EMIT AppRequests::shared().permissionsWanted();
    co_return isGranted;
}

void explainIfRevoked()
{
    if (!Desktop::shared().permissions->isGranted(Permission::ScreenRecording))
        showToast();
}

} // namespace orv::ScreenRecording
