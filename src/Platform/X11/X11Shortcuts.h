#pragma once

#include "Base/Async.h"
#include "Platform/GlobalShortcuts.h"
#include "Platform/X11/Connection.h"
#include "Platform/X11/FocusHandover.h"
#include "Platform/X11/KeyboardWatch.h"

#include <QTimer>

namespace orv {

/// Hot keys as grabs on the root window. It has its own connection, as it changes how key repeats are reported.
///
/// A grab freezes the keyboard at the hot key's press. When the press opens one of Orv's windows, the keys typed after
/// it wait in the X server until that window has the keyboard, and then reach it in order, as keys typed into it do;
/// otherwise they go on at once to the window that has the focus.
class X11Shortcuts : public GlobalShortcuts {
public:
    /// The longest that the keyboard waits for a window.
    static constexpr std::chrono::milliseconds patience{4000};

    /// Waits until the input method, if any, serves the window of Orv's that is about to take the focus.
    using InputReady = std::function<Task<>(xcb_window_t window)>;

    explicit X11Shortcuts(std::shared_ptr<x11::FocusHandover> handover = std::make_shared<x11::FocusHandover>(),
                          InputReady inputReady = {});

    void bind(const Shortcut& shortcut) override;
    void unbind(const QString& id) override;

private:
    struct Grab {
        xcb_keycode_t key;
        quint16 modifiers;

        bool operator==(const Grab&) const = default;
    };
    /// The keys that follow a press, held for the window that it opened.
    struct Hold {
        xcb_window_t window = XCB_NONE;
        int number = 0;
        bool hasFocus = false;
        bool isServed = false; ///< By the input method.
        bool hasKeyboard = false; ///< Both.
    };

    bool acquire(Grab grab);
    void release(Grab grab);
    void handle(x11::Owned<xcb_generic_event_t> event);
    void handleShortcut(const xcb_key_press_event_t& press, const QString& id);
    void holdFor(xcb_window_t window);
    void passOn(bool isOtherPress);
    void step();
    void checkWindow();
    /// The keyboard is frozen at a key that has come here, which is served again unless it is a hot key.
    void endHold(bool servesTheKey = true);
    void noteFocus(xcb_window_t window);
    Task<> awaitInput(int hold);
    void handOverIfReady();

    x11::Connection m_connection;
    std::shared_ptr<x11::FocusHandover> m_handover;
    InputReady m_inputReady;
    QHash<QString, Grab> m_grabs;
    xcb_keycode_t m_heldKey = 0;
    /// The window that a press being handled asked to take the keyboard.
    std::optional<xcb_window_t> m_taking;
    std::optional<Hold> m_hold;
    int m_holds = 0;
    QTimer m_windowCheck;
    x11::KeyboardWatch m_watch; ///< Last, as its thread delivers to the members above.
};

} // namespace orv
