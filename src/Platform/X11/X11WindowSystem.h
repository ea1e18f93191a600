#pragma once

#include "Platform/WindowSystem.h"
#include "Platform/X11/Connection.h"
#include "Platform/X11/FocusHandover.h"

#include <QAbstractNativeEventFilter>

namespace orv {

/// Orv's windows on an X server, with any window manager or none. It also keeps a held hot key from looking like a
/// loss of the focus, so a panel may simply close on `WindowDeactivate`.
class X11WindowSystem : public WindowSystem, private QAbstractNativeEventFilter {
public:
    explicit X11WindowSystem(std::shared_ptr<x11::FocusHandover> handover = std::make_shared<x11::FocusHandover>());

    FocusedWindow focusedWindow() const override;
    void restoreFocus(const FocusedWindow& window) override;
    void takeFocus(QWindow& window) override;
    void claimKeys(QWindow& window) override { Q_EMIT m_handover->taking(window.winId()); }
    bool hasCompositor() const override { return m_hasCompositor; }
    void setInputRegion(QWindow& window, const QRegion& region) override;
    void setShape(QWindow& window, const QRegion& devicePixels) override;
    void setBlurRegion(QWindow& window, const QRegion& region) override;
    void setDarkFrame(QWindow& window, bool dark) override;
    void keepOffTaskbar(QWindow& window) override;
    bool isPointerButtonDown() const override;

protected:
    /// Moves the focus at once, ahead of the window manager.
    virtual void setInputFocus(xcb_window_t window);

private:
    bool nativeEventFilter(const QByteArray& type, void* event, qintptr* result) override;
    [[nodiscard]] bool hasWindowManager() const;
    void activate(xcb_window_t window);
    void applyInputRegion(xcb_window_t window);

    x11::Connection& m_connection = x11::Connection::ofQt();
    std::shared_ptr<x11::FocusHandover> m_handover;
    xcb_atom_t m_compositorSelection;
    int m_selectionEvent;
    bool m_hasCompositor;
    xcb_window_t m_awaitsFocus = XCB_NONE;
    /// Regions of windows that are not mapped yet, in device pixels.
    QHash<xcb_window_t, QRegion> m_inputRegions;
};

} // namespace orv
