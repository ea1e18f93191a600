#include "Platform/Wayland/XwaylandWindowSystem.h"

#include "Platform/Wayland/KeyRelay.h"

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
    QWindow* receiver = &window;
    if (window.flags().testFlag(Qt::BypassWindowManagerHint)) {
        receiver = new KeyRelay(window);
        receiver->show();
    }
    X11WindowSystem::takeFocus(*receiver);
}

std::chrono::milliseconds XwaylandWindowSystem::timeToReleaseModifiers() const
{
    return std::chrono::milliseconds(m_modifiersReleased.remainingTime());
}

} // namespace orv
