#include "Platform/X11/X11Permissions.h"

#include "Platform/X11/Typist.h"
#include "Platform/X11/X11ScreenCapture.h"

namespace orv {

Permissions::Status X11Permissions::status(Permission permission) const
{
    const bool works = permission == Permission::Accessibility ? x11::canPressKeys() : X11ScreenCapture::isAllowed();
    return works ? Status::Granted : Status::Unavailable;
}

Task<Result<>> X11Permissions::request(Permission permission)
{
    if (isGranted(permission))
        co_return Done{};
    co_return Error{permission == Permission::Accessibility
                        ? "This X server lacks the XTEST extension, which Orv needs to press keys."
                        : "This X server does not let Orv read the screen."};
}

} // namespace orv
