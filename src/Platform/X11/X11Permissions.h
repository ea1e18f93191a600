#pragma once

#include "Platform/Permissions.h"

namespace orv {

/// An X server asks nobody: it either lets every client press keys and read the screen, or none.
class X11Permissions : public Permissions {
public:
    Status status(Permission permission) const override;
    Task<Result<>> request(Permission permission) override;
};

} // namespace orv
