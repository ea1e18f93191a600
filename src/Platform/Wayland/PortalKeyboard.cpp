#include "Platform/Wayland/PortalKeyboard.h"

#include "Platform/Pasting.h"
#include "Platform/X11/Typist.h"

namespace orv {
namespace {

/// Each key is two calls through the portal, during which a move of the focus cannot be seen.
constexpr size_t longestTypedText = 500;

} // namespace

PortalKeyboard::PortalKeyboard(std::shared_ptr<RemoteDesktop> remote, Clipboard& clipboard,
                               const XwaylandWindowSystem& windows)
    : m_remote(std::move(remote))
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

    // Xwayland has a copy of the compositor's layout, and learnt its state while Orv's panel had the focus.
    const auto lookUp = [keys = *strokes] { return x11::layoutTypesPlainly(keys); };
    const bool isPlain = co_await inBackground(lookUp);
    if (isPlain && !mayHoldModifiers && strokes->size() <= longestTypedText)
        co_return co_await m_remote->press(*strokes);

    co_return co_await pasteText(m_clipboard, text, replacesSelection,
                                 [remote = m_remote](Keystrokes keys) { return remote->press(std::move(keys)); });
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

} // namespace orv
