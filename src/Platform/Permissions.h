#pragma once

#include "Base/Async.h"
#include "Base/Observable.h"
#include "Base/Result.h"

namespace orv {

enum class Permission {
    Accessibility, ///< Pressing keys in other applications.
    ScreenRecording,
};

/// What this desktop really lets Orv do: probed, never assumed.
class Permissions : public Observable {
public:
    enum class Status {
        Granted,
        Grantable, ///< The desktop will ask the user.
        Unavailable, ///< This desktop has no way to allow it.
    };

    /// The last finding; it never asks the user and never waits.
    [[nodiscard]] virtual Status status(Permission permission) const = 0;
    /// Probes again, raising the desktop's own dialog where there is one. The error says what is missing.
    virtual Task<Result<>> request(Permission permission) = 0;
    /// False on a desktop that asks anew each time Orv starts.
    [[nodiscard]] virtual bool isRemembered(Permission) const { return true; }

    [[nodiscard]] bool isGranted(Permission permission) const { return status(permission) == Status::Granted; }
};

} // namespace orv
