#include "Platform/Wayland/PortalKeyboard.h"

#include "Platform/X11/Typist.h"

#include <xkbcommon/xkbcommon-keysyms.h>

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
