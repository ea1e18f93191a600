#pragma once

#include <QObject>

#include <xcb/xcb.h>

namespace orv::x11 {

/// Where the window system tells the hot keys that one of Orv's windows is taking the keyboard, and when it has it:
/// the keys typed after a hot key wait in the X server for the window that the hot key opens.
class FocusHandover : public QObject {
    Q_OBJECT
Q_SIGNALS:
    /// The window has been asked to take the keyboard.
    void taking(xcb_window_t window);
    /// The X server now sends the keys to the window.
    void took(xcb_window_t window);
};

} // namespace orv::x11
