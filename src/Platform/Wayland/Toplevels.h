#pragma once

#include "Platform/Wayland/Compositor.h"

#include <QString>

#include <optional>

namespace orv::wayland {

/// An application's window as the compositor lists it, native or on Xwayland.
struct Toplevel {
    quint64 id = 0; ///< Distinct among the windows of one list, and never 0.
    QString appId;
    qint64 processId = 0; ///< 0 where the compositor does not tell.

    bool operator==(const Toplevel&) const = default;
};

/// The compositor's list of application windows, where it lends one to other programs: wlroots' foreign toplevels
/// (sway, labwc, wayfire, Hyprland) or KWin's window management. It learns of changes as the compositor's events are
/// dispatched, on whichever thread serves the connection.
class Toplevels {
public:
    virtual ~Toplevels() = default;

    /// Null where the compositor lends no list, as GNOME Shell does not. It blocks until the list is complete.
    static std::unique_ptr<Toplevels> watch(Compositor& compositor);

    /// The window that has the keyboard, as the events dispatched so far tell. None while something else has it, such
    /// as a panel of the desktop's own.
    [[nodiscard]] virtual std::optional<Toplevel> active() const = 0;
};

} // namespace orv::wayland
