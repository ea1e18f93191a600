#include "Platform/Wayland/PortalKeyboard.h"

#include "Platform/Pasting.h"
#include "Platform/X11/Typist.h"

namespace orv {
namespace {

/// Each key is two calls through the portal, and a desktop that does not tell where the focus is cannot show that it
/// has moved meanwhile.
constexpr size_t longestTypedText = 500;
/// Where the desktop tells, the focus is checked between as many keys as X11's typing presses between its checks.
constexpr size_t strokesBetweenFocusChecks = 16;

/// How long an application has to copy its selection: as long as the readers of a selection wait for it.
constexpr auto copyLimit = 500ms;

/// Xwayland numbers the compositor's keys as XKB does, from 8 upwards.
constexpr int firstXKeyCode = 8;

std::vector<KeyCodeStroke> kernelCodesOf(const std::vector<x11::LayoutKey>& keys)
{
    const auto kernelCode = [](quint8 code) { return code == 0 ? 0 : code - firstXKeyCode; };
    std::vector<KeyCodeStroke> strokes;
    strokes.reserve(keys.size());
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
    return deliver(std::move(text), Keys::WherePossible);
}

Task<Result<>> PortalKeyboard::paste(QString text)
{
    return deliver(std::move(text), Keys::Never);
}

Task<Result<>> PortalKeyboard::deliver(QString text, Keys keys)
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
    std::optional<std::vector<x11::LayoutKey>> layoutKeys;
    if (keys == Keys::WherePossible)
        layoutKeys = co_await inBackground(lookUp);
    if (layoutKeys && !mayHoldModifiers && strokes->size() <= longestTypedText)
        co_return co_await pressWhileFocused(kernelCodesOf(*layoutKeys));

    // Made before the co_await and owning nothing: made in place in it, and holding the portal, the presser let go of
    // the portal once too often at each paste (built by GCC 12), so that the second paste freed it while this keyboard
    // still used it.
    RemoteDesktop* remote = m_remote.get();
    const KeyPresser presser = [remote](Keystrokes keys, Deferred<bool> taken, std::chrono::milliseconds limit) {
        return keys.size() == 1 ? remote->pressHolding(keys.front(), std::move(taken), limit)
                                : remote->press(std::move(keys));
    };
    const Paste paste{.text = text, .replacesSelection = replacesSelection};
    co_return co_await pasteText(m_clipboard, paste, presser);
}

Task<Result<>> PortalKeyboard::pressWhileFocused(std::vector<KeyCodeStroke> strokes)
{
    const FocusedWindow target = m_windows.focusedWindow();
    for (size_t start = 0; start < strokes.size(); start += strokesBetweenFocusChecks) {
        // Unknown before and after where the desktop does not tell.
        if (start > 0 && m_windows.focusedWindow() != target)
            co_return focusMoved();
        const auto batch =
            std::span(strokes).subspan(start, std::min(strokesBetweenFocusChecks, strokes.size() - start));
        const Result<> pressed = co_await m_remote->press(std::vector(batch.begin(), batch.end()));
        if (!pressed)
            co_return pressed;
    }
    co_return Done{};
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
    if (command != Command::Copy)
        co_return co_await m_remote->press(keystrokesFor(command));
    // Ctrl is held until the application has copied, as it may see Insert late.
    const Deferred<bool> copied;
    const QObject listener;
    QObject::connect(&m_clipboard, &Clipboard::changed, &listener, [copied] { copied.resolve(true); });
    co_return co_await m_remote->pressHolding(keystrokesFor(command).front(), copied, copyLimit);
}

} // namespace orv
