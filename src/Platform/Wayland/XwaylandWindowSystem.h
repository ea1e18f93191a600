#pragma once

#include "Platform/Wayland/KeyRelay.h"
#include "Platform/Wayland/Toplevels.h"
#include "Platform/X11/X11WindowSystem.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>

namespace orv {

/// Orv's windows inside a Wayland session. A native window that has the focus is known where the compositor lends its
/// list of windows (see Toplevels.h), and unknown elsewhere; either way the compositor itself hands the focus back to
/// it.
class XwaylandWindowSystem : public X11WindowSystem {
public:
    /// `compositor` is a connection of its own, or null.
    explicit XwaylandWindowSystem(std::unique_ptr<wayland::Compositor> compositor);

    FocusedWindow focusedWindow() const override;
    void restoreFocus(const FocusedWindow& window) override;
    void takeFocus(QWindow& window) override;
    bool hasCompositor() const override { return true; }

    /// Keys can be seen only while one of Orv's windows has the focus. When a modifier was down as the last one gave it
    /// up, this is how long the user is still given to let go; otherwise zero.
    [[nodiscard]] std::chrono::milliseconds timeToReleaseModifiers() const;

private:
    /// Only the compositor can really move it; doing so in Xwayland would just make it seem to have moved.
    void setInputFocus(xcb_window_t) override {}
    void readEvents();
    void stopWatching();

    QPointer<KeyRelay> m_relay;
    QDeadlineTimer m_modifiersReleased;
    std::unique_ptr<wayland::Compositor> m_compositor;
    std::unique_ptr<wayland::Toplevels> m_toplevels;
    QPointer<QSocketNotifier> m_events;
};

/// A native window as `WindowSystem::focusedWindow` gives it. Its id is above any X window's.
[[nodiscard]] FocusedWindow nativeWindow(const wayland::Toplevel& toplevel);
[[nodiscard]] bool isNative(const FocusedWindow& window);

} // namespace orv
