#include "Platform/Wayland/PortalKeyboard.h"

#include "Platform/X11/Typist.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace orv {
namespace {

/// Each key is two calls through the portal, during which a move of the focus cannot be seen.
constexpr size_t longestTypedText = 500;

/// Xwayland numbers the compositor's keys as XKB does, from 8 upwards.
constexpr int firstXKeyCode = 8;

std::vector<KeyCodeStroke> kernelCodesOf(const std::vector<x11::LayoutKey>& keys)
{
    const auto kernelCode = [](quint8 code) { return code == 0 ? 0 : code - firstXKeyCode; };
    std::vector<KeyCodeStroke> strokes;
    for (const x11::LayoutKey key : keys)
        strokes.push_back({kernelCode(key.code), kernelCode(key.modifier)});
    return strokes;
}

} // namespace

PortalKeyboard::PortalKeyboard(std::shared_ptr<RemoteDesktop> remote, std::shared_ptr<SessionBus> bus,
                               Clipboard& clipboard, const XwaylandWindowSystem& windows)
    : m_remote(std::move(remote))
    , m_layouts(std::move(bus))
    , m_clipboard(clipboard)
    , m_windows(windows)
{
}

Task<Result<>> PortalKeyboard::prepare()
{
    const Result<> allowed = co_await m_remote->request();
    // Held keys cannot be seen from here, so the user is given the time that letting go of a hot key takes.
    if (allowed)
        co_await delay(std::max(m_windows.timeToReleaseModifiers(), 250ms));
    co_return allowed;
}

Task<Result<>> PortalKeyboard::type(QString text)
{
    const Result<Keystrokes> strokes = keystrokesFor(text);
    if (!strokes)
        co_return strokes.error();
    const bool mayHoldModifiers = m_windows.timeToReleaseModifiers() > 0ms;

    const Turnstile::Turn turn = co_await m_requests.enter();
    const Result<> ready = co_await prepare();
    if (!ready)
        co_return ready;

    const bool replacesSelection = std::exchange(m_hasCopiedSelection, false);

    // Xwayland has a copy of the compositor's keymap, and learnt which of its layouts is in force while Orv's panel had
    // the focus. The compositor may tell that better, after a switch in another window. The portal's copy can be stale:
    // KDE's looks symbols up in its first layout, or before it has the keymap in its default one.
    const std::optional<unsigned> group = co_await m_layouts.current();
    const auto lookUp = [strokes = *strokes, group] { return x11::plainKeysFor(strokes, group); };
    const std::optional<std::vector<x11::LayoutKey>> keys = co_await inBackground(lookUp);
    if (keys && !mayHoldModifiers && strokes->size() <= longestTypedText)
        co_return co_await m_remote->press(kernelCodesOf(*keys));

    // Terminals paste the primary selection, so the text has to be that too. An editor then lets go of what is selected
    // in it, and would paste beside it.
    if (replacesSelection) {
        const Keystrokes overtype{{XKB_KEY_space}, {XKB_KEY_BackSpace}};
        const Result<> removed = co_await m_remote->press(overtype);
        if (!removed)
            co_return removed;
    }
    co_return co_await paste(text);
}

Task<Result<>> PortalKeyboard::press(Command command)
{
    const Turnstile::Turn turn = co_await m_requests.enter();
    const Result<> ready = co_await prepare();
    if (!ready)
        co_return ready;
    // Ctrl alone comes between a copy and the text that replaces what was copied.
    if (command != Command::Control)
        m_hasCopiedSelection = command == Command::Copy;
    co_return co_await m_remote->press(keystrokesFor(command));
}

Task<Result<>> PortalKeyboard::paste(QString text)
{
    const Clipboard::Content earlier = co_await m_clipboard.snapshot();
    m_clipboard.writeText(text);
    m_clipboard.writeSelection(text);
    const quint64 written = m_clipboard.changeCount();
    co_await delay(250ms); // Clipboard managers fetch it at once; the fetch after theirs is the paste.

    const Deferred<bool> fetch;
    const QObject listener;
    QObject::connect(&m_clipboard, &Clipboard::fetched, &listener, [fetch] { fetch.resolve(true); });
    Result<> outcome = co_await m_remote->press(keystrokesFor(Command::Paste));
    if (outcome) {
        const bool wasFetched = co_await resultWithin(fetch, 3s, false);
        if (!wasFetched)
            co_return Error{"The focused application did not paste the text."}; // It still may, so the text stays.
        co_await delay(200ms);
    }
    if (m_clipboard.changeCount() == written)
        m_clipboard.write(earlier);
    co_return outcome;
}

} // namespace orv
