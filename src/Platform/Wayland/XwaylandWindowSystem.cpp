#include "Platform/Wayland/XwaylandWindowSystem.h"

#include <QGuiApplication>

namespace orv {

FocusedWindow XwaylandWindowSystem::focusedWindow() const
{
    const bool isNative = x11::Connection::ofQt().inputFocus() <= XCB_INPUT_FOCUS_POINTER_ROOT;
    return isNative ? FocusedWindow() : X11WindowSystem::focusedWindow();
}

void XwaylandWindowSystem::restoreFocus(const FocusedWindow& window)
{
    if (QGuiApplication::queryKeyboardModifiers() != Qt::NoModifier)
        m_modifiersReleased.setRemainingTime(std::chrono::seconds(1));
    X11WindowSystem::restoreFocus(window);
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
