#include "Platform/Wayland/XwaylandWindowSystem.h"

#include "Base/Log.h"

#include <QGuiApplication>

namespace orv {
namespace {

/// X window ids have 29 bits.
constexpr quint64 nativeWindowBit = quint64(1) << 32;

} // namespace

FocusedWindow nativeWindow(const wayland::Toplevel& toplevel)
{
    // The compositor lists Orv's windows on Xwayland too, and may already show one as active before Xwayland knows.
    const bool isOrvs = toplevel.processId == QCoreApplication::applicationPid()
        || toplevel.appId.compare(QCoreApplication::applicationName(), Qt::CaseInsensitive) == 0;
    return {.id = nativeWindowBit | toplevel.id, .windowClass = toplevel.appId, .belongsToOrv = isOrvs};
}

bool isNative(const FocusedWindow& window)
{
    return (window.id & nativeWindowBit) != 0;
}

XwaylandWindowSystem::XwaylandWindowSystem(std::unique_ptr<wayland::Compositor> compositor)
    : m_compositor(std::move(compositor))
    , m_toplevels(m_compositor ? wayland::Toplevels::watch(*m_compositor) : nullptr)
{
    if (!m_toplevels) {
        stopWatching();
        return;
    }
    // Read as they come, so that they never pile up: the compositor drops a client that lets them.
    m_events = new QSocketNotifier(wl_display_get_fd(m_compositor->display()), QSocketNotifier::Read, this);
    connect(m_events, &QSocketNotifier::activated, this, &XwaylandWindowSystem::readEvents);
}

void XwaylandWindowSystem::readEvents()
{
    wl_display* display = m_compositor->display();
    const bool isBroken = wl_display_prepare_read(display) == 0 && wl_display_read_events(display) < 0;
    if (isBroken || wl_display_dispatch_pending(display) < 0) {
        logLine("The compositor's list of windows is gone: which native window has the focus is unknown from now on.");
        stopWatching();
        return;
    }
    wl_display_flush(display);
}

void XwaylandWindowSystem::stopWatching()
{
    delete m_events;
    m_toplevels.reset();
    m_compositor.reset();
}

FocusedWindow XwaylandWindowSystem::focusedWindow() const
{
    // KWin gives the X focus to a window of its own, which is no application's, while a native window is active.
    if (x11::Connection::ofQt().inputFocus() > XCB_INPUT_FOCUS_POINTER_ROOT) {
        if (FocusedWindow window = X11WindowSystem::focusedWindow(); window.isKnown())
            return window;
    }
    // Asked now, as the X server is: the compositor may have moved the focus since its events were last read.
    if (!m_toplevels || !m_compositor->roundTrip())
        return {};
    const std::optional<wayland::Toplevel> active = m_toplevels->active();
    return active ? nativeWindow(*active) : FocusedWindow();
}

void XwaylandWindowSystem::restoreFocus(const FocusedWindow& window)
{
    if (QGuiApplication::queryKeyboardModifiers() != Qt::NoModifier)
        m_modifiersReleased.setRemainingTime(std::chrono::seconds(1));
    X11WindowSystem::restoreFocus(isNative(window) ? FocusedWindow() : window);
}

void XwaylandWindowSystem::takeFocus(QWindow& window)
{
    if (!window.flags().testFlag(Qt::BypassWindowManagerHint))
        return X11WindowSystem::takeFocus(window);

    if (!m_relay || !m_relay->serves(window))
        m_relay = new KeyRelay(window);
    m_relay->show();
    if (!m_relay->isActive())
        X11WindowSystem::takeFocus(*m_relay);
}

std::chrono::milliseconds XwaylandWindowSystem::timeToReleaseModifiers() const
{
    return std::chrono::milliseconds(m_modifiersReleased.remainingTime());
}

} // namespace orv
