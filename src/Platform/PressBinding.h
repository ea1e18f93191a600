#pragma once

#include <QString>

namespace orv {

/// How to bind `orv --press` to keys on the desktop that `XDG_CURRENT_DESKTOP` names, such as "sway" or
/// "ubuntu:GNOME", for when the desktop binds no global shortcuts for Orv. It names the launcher's id; `orv --help`
/// lists the others.
[[nodiscard]] QString howToBindPress(const QString& currentDesktop);

} // namespace orv
