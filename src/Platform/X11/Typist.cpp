#include "Platform/X11/Typist.h"

#include "Platform/X11/CatchUp.h"
#include "Platform/X11/Keymap.h"
#include "Platform/X11/XimClient.h"

#include <QDeadlineTimer>

#include <thread>

#include <X11/Xlib-xcb.h>
#include <X11/keysym.h>
#include <xcb/xtest.h>

namespace orv::x11 {
namespace {

using Strokes = std::span<const Keystroke>;

constexpr auto patienceWithHeldKeys = 1s;
/// libX11 1.8.12 sets keys going that an input method server holds only at a key pressed more than a second after
/// them; see `releaseKeysHeldOverXIM`.
constexpr auto heldKeyTimeout = 1100ms;
constexpr size_t strokesBetweenFocusChecks = 16;
/// How long the focused application may take to show that it reads its events before the first key. One that takes
/// longer (stopped, hanging) gets none: keys that it read much later would meet another keymap, or another user.
constexpr auto patienceBeforeTyping = 1500ms;
/// How long it may take to read keys already sent before Orv gives up on it.
constexpr auto patienceWithSentKeys = 5s;
const Error doesNotRespond{"The focused application does not respond."};
const Error didNotTakeKeys{"The focused application did not take the keys in time."};

/// How long keys may take to come through an input method. Measured with xterm on a machine with twice as many busy
/// processes as cores: IBus took 4.3 ms a character, fcitx5 2 ms, and with 5 s for every text Orv pressed the Return of
/// one of 2,000 characters while much of it was still on its way.
std::chrono::milliseconds patienceWithKeys(size_t strokes)
{
    return patienceWithSentKeys + strokes * 10ms;
}

using OwnDisplay = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

/// Xlib, because only it can edit a keymap; everything else goes through its xcb connection.
OwnDisplay openDisplay()
{
    OwnDisplay display(XOpenDisplay(nullptr), XCloseDisplay);
    if (display)
        XSetEventQueueOwner(display.get(), XCBOwnsEventQueue);
    return display;
}

bool hasXTest(const Connection& connection)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_test_id);
    return extension && extension->present;
}

/// Whether the target's own libX11 may lose track of a key that comes back over XIM.
bool targetMayLoseTrackOfKeys(Connection& connection, xcb_window_t window)
{
    const std::optional<quint32> process = processBehind(connection, window);
    return !process || mayLoseTrackOfKeys(QString("/proc/%1").arg(*process));
}

/// One request to press keys.
class Typist {
public:
    Typist(Display* display, std::stop_token stop)
        : m_display(display)
        , m_connection(XGetXCBConnection(display))
        , m_stop(std::move(stop))
    {
    }

    Result<> run(Strokes strokes)
    {
        if (!hasXTest(m_connection))
            return Error{"This X server lacks the XTEST extension."};
        const xcb_window_t intended = m_connection.focusedClient();
        if (!waitUntilKeysAreUp())
            return Error{"A key is still held down."};
        m_target = m_connection.focusedClient();
        if (m_target == XCB_NONE)
            return Error{"No window has the keyboard focus."};
        if (intended != XCB_NONE && intended != m_target)
            return focusMoved();
        if (!isReading(m_connection, m_target, patienceBeforeTyping))
            return doesNotRespond;

        // Each keyboard has its own keymap, and the one used last is in force. This makes it XTEST's.
        send(XCB_KEY_RELEASE, evdevOffset);
        m_connection.sync();

        m_throughInputMethod = hasInputMethodServer(m_connection);
        m_serverMayHoldKeys = m_throughInputMethod && targetMayLoseTrackOfKeys(m_connection, m_target);
        Keymap keymap(m_display);
        while (!strokes.empty()) {
            const Strokes batch = prepareBatch(keymap, strokes);
            const bool isLast = batch.size() == strokes.size();
            if (Result<> outcome = pressBatch(keymap, batch, isLast); !outcome)
                return outcome;
            strokes = strokes.subspan(batch.size());
        }
        return Done{};
    }

private:
    void send(quint8 type, quint8 code)
    {
        xcb_test_fake_input(m_connection, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    QList<quint8> heldKeys()
    {
        QList<quint8> held;
        const auto state = m_connection.reply(xcb_query_keymap_reply, xcb_query_keymap(m_connection));
        for (int code = 0; state && code < 256; ++code) {
            if (state->keys[code / 8] & (1 << (code % 8)))
                held.append(code);
        }
        return held;
    }

    /// With Ctrl still down, "cd" would arrive as Ctrl+C, Ctrl+D. A key released here is never pressed again, as it
    /// would stick if the user had let go of it meanwhile.
    bool waitUntilKeysAreUp()
    {
        const QDeadlineTimer deadline(patienceWithHeldKeys);
        while (!heldKeys().isEmpty() && !deadline.hasExpired() && !m_stop.stop_requested())
            std::this_thread::sleep_for(5ms);
        for (const quint8 code : heldKeys())
            send(XCB_KEY_RELEASE, code);

        constexpr quint16 commandModifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
        const auto pointer =
            m_connection.reply(xcb_query_pointer_reply, xcb_query_pointer(m_connection, m_connection.root()));
        return heldKeys().isEmpty() || (pointer && !(pointer->mask & (commandModifiers | XCB_MOD_MASK_SHIFT)));
    }

    /// Finds keys for as many of the leading strokes as the spare keys allow, and gives those strokes.
    static Strokes prepareBatch(Keymap& keymap, Strokes strokes)
    {
        QList<Keysym> missing;
        size_t count = 0;
        for (; count < strokes.size(); ++count) {
            const Keysym symbol = strokes[count].symbol;
            if (keymap.isInLayout(symbol) || missing.contains(symbol))
                continue;
            if (missing.size() == keymap.capacity())
                break;
            missing.append(symbol);
        }
        if (!missing.isEmpty())
            keymap.borrowKeysFor(missing);
        return strokes.first(std::max<size_t>(count, 1));
    }

    /// The keys of the last batch are waited for too, so that the text counts as typed only once the application has
    /// taken it.
    Result<> pressBatch(Keymap& keymap, Strokes batch, bool isLast)
    {
        Result<> outcome = pressEach(keymap, batch);
        m_connection.sync();
        const auto pressed = std::chrono::steady_clock::now();
        // An application looks a key up when it gets round to it, in the keymap that is then in force. Through an input
        // method the keys are also not through until it has had them: switching its engine back earlier would compose
        // the last of them.
        if ((keymap.hasBorrowedKeys() || m_throughInputMethod) ? !hasTaken(keymap, patienceWithKeys(batch.size()))
                                                               : isLast && !hasRead())
            return didNotTakeKeys;
        // Even a lone Ctrl: fcitx5 learns from it which window has the focus, and Orv, which engine to switch.
        if (m_serverMayHoldKeys && !kept(keymap, releaseKeysHeldOverXIM(keymap, pressed)))
            return didNotTakeKeys;
        // Where no key can be held, borrowed keys are still restored only after a second look. Measured with the
        // late Ctrl left out everywhere, beside more than four times as many busy processes as cores: 2 runs in 15 of
        // the XIM tests lost every borrowed character of a command under fcitx5 and IBus alike.
        if (m_throughInputMethod && !m_serverMayHoldKeys && keymap.hasBorrowedKeys()
            && !kept(keymap, pressAloneAndWait(keymap, XK_Control_L)))
            return didNotTakeKeys;
        if (keymap.wasReplaced())
            return Error{"The keyboard was used while Orv was typing."};
        return outcome;
    }

    /// Keys of the layout mean the same whenever they are read: a ping tells that they were, and of a window that takes
    /// none only its process tells that it is not stopped, without waiting for it to fall idle.
    bool hasRead() { return isReading(m_connection, m_target, patienceWithSentKeys); }

    /// An application that was stopped after its first keys reads the rest when it goes on, in the keymap then in
    /// force. So borrowed keys stay as they are if it does not take them in time: what it reads later is still the
    /// text, and never other characters.
    bool hasTaken(Keymap& keymap, std::chrono::milliseconds limit)
    {
        return kept(keymap, waitForClient(m_connection, m_target, limit));
    }

    static bool kept(Keymap& keymap, bool taken)
    {
        if (!taken)
            keymap.keepBorrowedKeys();
        return taken;
    }

    /// An XIM client hands each key to the input method server and waits for it back. libX11 1.8.12 (Debian 13), unlike
    /// 1.8.4, knows the key that comes back by its serial number. Measured with xterm under fcitx5 5.1 and IBus 1.5.32
    /// on a busy machine: now and then it lost track of one ("The application disposed a key event" on xterm's
    /// standard error), and so never told the server that it had dealt with it. The server held every later key, while
    /// the application, the server and the X server all slept, until a key came that was pressed more than a second
    /// after the lost one: the client took that key for the lost one, handled it at once, before those held, and set
    /// the server going. So once the keys are through or held, this presses Ctrl alone, which does nothing in an
    /// application, a second after them, and waits until whatever it set going is through too. Having lost a key,
    /// the client stops matching them by serial number for good. It costs a second after every stretch of keys, and
    /// so is paid only where the target's libX11 matches keys by serial number.
    bool releaseKeysHeldOverXIM(const Keymap& keymap, std::chrono::steady_clock::time_point pressed)
    {
        const std::optional<Keymap::Key> control = keymap.find(XK_Control_L);
        if (!control) // No keyboard layout is known to lack it.
            return true;
        std::this_thread::sleep_until(pressed + heldKeyTimeout);
        // The press may only reset the client's clock, as when the lost key seems to be later than it; the release
        // then counts.
        return pressAloneAndWait(keymap, XK_Control_L);
    }

    /// Presses a modifier alone, which does nothing in an application, and waits until it is through.
    bool pressAloneAndWait(const Keymap& keymap, Keysym modifier)
    {
        const std::optional<Keymap::Key> key = keymap.find(modifier);
        if (!key)
            return true;
        send(XCB_KEY_PRESS, key->code);
        send(XCB_KEY_RELEASE, key->code);
        m_connection.sync();
        return waitForClient(m_connection, m_target, patienceWithSentKeys);
    }

    Result<> pressEach(const Keymap& keymap, Strokes batch)
    {
        for (size_t index = 0; index < batch.size(); ++index) {
            if (m_stop.stop_requested())
                return Error::cancellation();
            if (index % strokesBetweenFocusChecks == 0 && m_connection.focusedClient() != m_target)
                return focusMoved();
            if (!press(keymap, batch[index]))
                return Error{"The keyboard layout has no key to spare for a character."};
        }
        return Done{};
    }

    bool press(const Keymap& keymap, Keystroke stroke)
    {
        const std::optional<Keymap::Key> key = keymap.find(stroke.symbol);
        if (!key)
            return false;
        const Keysym modifierSymbol = key->needsShift ? XK_Shift_L : stroke.modifier;
        const std::optional<Keymap::Key> modifier = keymap.find(modifierSymbol);
        if (modifierSymbol != 0 && !modifier)
            return false;

        if (modifier)
            send(XCB_KEY_PRESS, modifier->code);
        send(XCB_KEY_PRESS, key->code);
        send(XCB_KEY_RELEASE, key->code);
        if (modifier)
            send(XCB_KEY_RELEASE, modifier->code);
        return true;
    }

    Display* m_display;
    Connection m_connection;
    std::stop_token m_stop;
    xcb_window_t m_target = XCB_NONE;
    bool m_throughInputMethod = false;
    bool m_serverMayHoldKeys = false; ///< An XIM server may hold keys for one that the target lost track of.
};

} // namespace

bool canPressKeys()
{
    return hasXTest(Connection::ofQt());
}

std::optional<std::vector<LayoutKey>> plainKeysFor(const Keystrokes& strokes, std::optional<unsigned> group)
{
    const OwnDisplay display = openDisplay();
    if (!display)
        return std::nullopt;
    const Keymap keymap(display.get(), group);
    if (keymap.hadLocks() || !keymap.hasLayout())
        return std::nullopt;
    std::vector<LayoutKey> keys;
    for (const Keystroke stroke : strokes) {
        const bool isASCII = stroke.symbol <= XK_asciitilde || stroke.symbol == XK_Return || stroke.symbol == XK_Tab;
        if (!isASCII || !keymap.isInLayout(stroke.symbol))
            return std::nullopt;
        const Keymap::Key key = *keymap.find(stroke.symbol);
        if (key.needsShift && stroke.modifier != 0)
            return std::nullopt;
        const Keysym modifier = key.needsShift ? XK_Shift_L : stroke.modifier;
        if (modifier != 0 && !keymap.isInLayout(modifier))
            return std::nullopt;
        keys.push_back({key.code, modifier != 0 ? keymap.find(modifier)->code : quint8(0)});
    }
    return keys;
}

namespace {

/// Chromium, and so every Electron editor, takes some Unicode keysyms for the older keysym of the same low bits: U+FE50
/// to U+FE8C (small forms, Arabic presentation forms) for dead keys, and U+FF20 (fullwidth @) for Compose.
bool isReadAsAnotherKey(Keystroke stroke)
{
    constexpr Keysym unicode = 0x1000000;
    const Keysym symbol = stroke.symbol;
    return symbol == (unicode | XK_Multi_key)
        || (symbol >= (unicode | XK_dead_grave) && symbol <= (unicode | XK_dead_greek));
}

} // namespace

Result<> pressKeys(const Keystrokes& strokes, std::stop_token stop)
{
    if (std::ranges::any_of(strokes, isReadAsAnotherKey))
        return Error{"The text holds a character that some applications read as a dead or Compose key."};
    const OwnDisplay display = openDisplay();
    if (!display)
        return Error{"The display cannot be reached."};
    return Typist(display.get(), std::move(stop)).run(strokes);
}

} // namespace orv::x11
