#include "Platform/X11/X11Shortcuts.h"

#include "Base/Log.h"

#include <QGuiApplication>
#include <QWindow>

// The header is C, and names a member with a C++ keyword.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace orv {
namespace {

constexpr std::array<std::pair<Qt::KeyboardModifier, quint16>, 4> modifierMasks{{
    {Qt::ShiftModifier, XCB_MOD_MASK_SHIFT},
    {Qt::ControlModifier, XCB_MOD_MASK_CONTROL},
    {Qt::AltModifier, XCB_MOD_MASK_1},
    {Qt::MetaModifier, XCB_MOD_MASK_4},
}};
constexpr quint16 chordMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

/// A grab matches the modifiers exactly, so each is made for every state of Caps Lock and Num Lock.
constexpr std::array<quint16, 4> lockStates{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

quint16 maskOf(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    for (const auto& [modifier, bit] : modifierMasks)
        mask |= modifiers.testFlag(modifier) ? bit : 0;
    return mask;
}

} // namespace

X11Shortcuts::X11Shortcuts(std::shared_ptr<x11::FocusHandover> handover, InputReady inputReady)
    : m_handover(std::move(handover))
    , m_inputReady(std::move(inputReady))
    , m_watch(
          m_connection, patience, *this, [this](x11::Owned<xcb_generic_event_t> event) { handle(std::move(event)); },
          [this] {
              // A hold that began after the limit struck is another.
              if (m_watch.isHeld())
                  return;
              // Where the window has the keyboard, the hold only waited for a key to hand on.
              const std::optional<Hold> hold = std::exchange(m_hold, std::nullopt);
              if (hold && !hold->hasKeyboard)
                  logLine("No window of Orv's took the keyboard in time: the keys typed after the hot key went on "
                          "to the window that had it.");
          })
{
    // With this a held key repeats its press only, not its release.
    constexpr quint32 flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_discard_reply(m_connection, xcb_xkb_use_extension(m_connection, 1, 0).sequence);
    xcb_discard_reply(m_connection,
                      xcb_xkb_per_client_flags(m_connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0).sequence);
    xcb_flush(m_connection);
    connect(m_handover.get(), &x11::FocusHandover::taking, this, [this](xcb_window_t window) {
        if (m_taking)
            *m_taking = window;
    });
    connect(m_handover.get(), &x11::FocusHandover::took, this, &X11Shortcuts::noteFocus);
    m_windowCheck.setInterval(50ms);
    connect(&m_windowCheck, &QTimer::timeout, this, &X11Shortcuts::checkWindow);
}

void X11Shortcuts::bind(const Shortcut& shortcut)
{
    unbind(shortcut.id);
    const quint32 key = shortcut.chord.evdevCode + x11::evdevOffset;
    const Grab grab{static_cast<xcb_keycode_t>(key), maskOf(shortcut.chord.modifiers)};
    if (key == grab.key && !m_grabs.values().contains(grab) && acquire(grab))
        m_grabs.insert(shortcut.id, grab);
    else
        Q_EMIT refused(shortcut.id);
}

void X11Shortcuts::unbind(const QString& id)
{
    if (m_grabs.contains(id))
        release(m_grabs.take(id));
}

bool X11Shortcuts::acquire(Grab grab)
{
    std::vector<xcb_void_cookie_t> requests;
    requests.reserve(std::size(lockStates));
    // Synchronous for the keyboard: the server holds back the keys after the press until this answers it.
    for (const quint16 locks : lockStates) {
        requests.push_back(xcb_grab_key_checked(m_connection, false, m_connection.root(), grab.modifiers | locks,
                                                grab.key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC));
    }
    bool isGranted = true;
    for (const xcb_void_cookie_t request : requests)
        isGranted &= m_connection.succeeded(request);
    if (!isGranted)
        release(grab);
    m_watch.wake();
    return isGranted;
}

void X11Shortcuts::release(Grab grab)
{
    for (const quint16 locks : lockStates)
        xcb_ungrab_key(m_connection, grab.key, m_connection.root(), grab.modifiers | locks);
    m_connection.sync();
    m_watch.wake();
}

void X11Shortcuts::handle(x11::Owned<xcb_generic_event_t> event)
{
    const auto* up = x11::eventAs<xcb_key_release_event_t>(event.get(), XCB_KEY_RELEASE);
    const auto* down = x11::eventAs<xcb_key_press_event_t>(event.get(), XCB_KEY_PRESS);
    const bool isRepeat = down && down->detail == m_heldKey;
    if (up && up->detail == m_heldKey)
        m_heldKey = 0;
    const QString id =
        down && !isRepeat ? m_grabs.key({down->detail, static_cast<quint16>(down->state & chordMask)}) : QString();
    if (!id.isEmpty()) {
        handleShortcut(*down, id);
    } else if (m_hold) {
        // The keyboard is frozen at this key. Releases and the hot key's repeats stay here; the first other key, and
        // everything after it, is the window's.
        passOn(down && !isRepeat);
    } else if (down) {
        // A repeat, or a key pressed with the hot key held: the grab, which lasts until its key is released, brings
        // them here.
        m_watch.change(x11::KeyboardWatch::Keyboard::Free,
                       [this] { xcb_allow_events(m_connection, XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME); });
    }
}

void X11Shortcuts::handleShortcut(const xcb_key_press_event_t& press, const QString& id)
{
    // A hold that the limit has ended, before this thread heard of it, is over.
    if (!m_watch.isHeld())
        m_hold.reset();
    m_heldKey = press.detail;
    m_taking = XCB_NONE;
    Q_EMIT pressed(id);
    const xcb_window_t taking = *std::exchange(m_taking, std::nullopt);
    if (taking != XCB_NONE)
        holdFor(taking);
    else if (m_hold)
        endHold(false);
    else
        m_watch.change(x11::KeyboardWatch::Keyboard::Free,
                       [this] { xcb_allow_events(m_connection, XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME); });
}

void X11Shortcuts::holdFor(xcb_window_t window)
{
    if (!m_hold) {
        // The passive grab would end as the hot key is released; an active one of this connection's own outlasts it,
        // and the keyboard stays frozen meanwhile.
        bool isGranted = false;
        m_watch.change(x11::KeyboardWatch::Keyboard::Held, [&] {
            const auto grab =
                m_connection.reply(xcb_grab_keyboard_reply,
                                   xcb_grab_keyboard(m_connection, false, m_connection.root(), XCB_CURRENT_TIME,
                                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC));
            isGranted = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
            if (!isGranted)
                xcb_allow_events(m_connection, XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME);
        });
        if (!isGranted) {
            m_watch.change(x11::KeyboardWatch::Keyboard::Free);
            return;
        }
    }
    // The keys stay frozen, untouched by the server, until the window is ready: a key that had come here would be
    // down in the meantime, and repeat.
    m_hold = Hold{.window = window, .number = ++m_holds};
    const bool isFocused = m_connection.inputFocus() == window;
    m_watch.wake();
    m_windowCheck.start();
    std::ignore = awaitInput(m_hold->number);
    if (isFocused)
        noteFocus(window);
}

/// A window that closes, or never shows, before it has the keyboard gives the keys back at once.
void X11Shortcuts::checkWindow()
{
    if (!m_hold || m_hold->hasKeyboard) {
        m_windowCheck.stop();
        return;
    }
    const QList<QWindow*> windows = QGuiApplication::allWindows();
    const bool isShowing = std::ranges::any_of(
        windows, [&](const QWindow* shown) { return shown->winId() == m_hold->window && shown->isVisible(); });
    if (!isShowing)
        endHold(false);
}

/// Steps through the keys once the window is ready, while they are the hot key's.
void X11Shortcuts::passOn(bool isOtherPress)
{
    if (isOtherPress || m_heldKey == 0)
        endHold();
    else
        step();
}

void X11Shortcuts::step()
{
    if (!m_watch.whileHeld([this] { xcb_allow_events(m_connection, XCB_ALLOW_SYNC_KEYBOARD, XCB_CURRENT_TIME); }))
        m_hold.reset();
}

void X11Shortcuts::endHold(bool servesTheKey)
{
    m_watch.letGo(servesTheKey);
    m_hold.reset();
    m_windowCheck.stop();
    // Its release now goes to the window, and would never come here.
    m_heldKey = 0;
}

void X11Shortcuts::noteFocus(xcb_window_t window)
{
    if (!m_hold)
        return;
    if (m_hold->window == window) {
        if (!std::exchange(m_hold->hasFocus, true))
            handOverIfReady();
    } else if (!m_hold->hasFocus) {
        // Another window of Orv's has taken the keyboard first, such as a selection of a region that keeps it: the
        // keys are its.
        endHold(false);
    }
}

Task<> X11Shortcuts::awaitInput(int hold)
{
    if (m_inputReady)
        co_await m_inputReady(m_hold->window);
    if (m_hold && m_hold->number == hold) {
        m_hold->isServed = true;
        handOverIfReady();
    }
}

void X11Shortcuts::handOverIfReady()
{
    // Stepping twice would let a key past before it had been handled here.
    if (m_hold->hasFocus && m_hold->isServed && !std::exchange(m_hold->hasKeyboard, true))
        step();
}

} // namespace orv
