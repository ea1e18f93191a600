#pragma once

#include "Platform/Wayland/KeyRelay.h"
#include "Platform/X11/X11WindowSystem.h"

#include <QDeadlineTimer>

namespace orv {

/// Orv's windows inside a Wayland session. A native window that has the focus is unknown here, and the compositor
/// itself hands the focus back to it.
class XwaylandWindowSystem : public X11WindowSystem {
public:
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

    QPointer<KeyRelay> m_relay;
    QDeadlineTimer m_modifiersReleased;
};

} // namespace orv
