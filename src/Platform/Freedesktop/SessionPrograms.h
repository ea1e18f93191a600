#pragma once

#include <QString>

namespace orv {

/// Whether a program of that name runs for this session: as this user, and with the same session bus. It asks no one,
/// so it also answers while the bus is frozen. `name` is the kernel's name for the process, at most 15 characters.
[[nodiscard]] bool runsInThisSession(const QString& name);

} // namespace orv
