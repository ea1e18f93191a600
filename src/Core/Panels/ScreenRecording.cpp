#include "Core/Panels/ScreenRecording.h"

#include "Core/Framework/AppRequests.h"
#include "Core/Panels/ToastController.h"
#include "Platform/Desktop.h"

namespace orv::ScreenRecording {
namespace {

using Status = Permissions::Status;

Status requestIfMissing()
{
    Permissions& permissions = *Desktop::shared().permissions;
    const Status status = permissions.status(Permission::ScreenRecording);
    if (status != Status::Granted)
        permissions.request(Permission::ScreenRecording);
    return status;
}

void showToast()
{
    ToastController::shared().show({.icon = "rectangle.dashed.badge.record",
                                    .title = "Screen Recording permission needed",
                                    .detail = "Enable Orv in Settings → General → Permissions, then relaunch"},
                                   8s);
}

} // namespace

bool checkOrRequest()
{
    const Status status = requestIfMissing();
    if (status == Status::Unavailable)
        showToast();
    return status == Status::Granted;
}

bool checkOrExplain()
{
    if (requestIfMissing() == Status::Granted)
        return true;
    showToast();
    Q_EMIT AppRequests::shared().permissionsWanted();
    return false;
}

} // namespace orv::ScreenRecording
