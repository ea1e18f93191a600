#include "Tools/AITextTransform/SelectionReplacer.h"

#include "Tools/AITextTransform/BorrowedClipboard.h"

#include <QTimer>

namespace orv {

namespace {

/// After a quick reply the picker has only just handed the keyboard back.
constexpr auto focusSettling = 140ms;
/// How long an application may take to ask for what it was told to paste.
constexpr auto pasteDeadline = 3s;
/// It may ask a second time, for another format.
constexpr auto pasteSettling = 120ms;

} // namespace

SelectionReplacer::SelectionReplacer(Desktop& desktop)
    : m_desktop(desktop)
{
}

Task<bool> SelectionReplacer::replace(FocusedWindow window, QString text, Run run)
{
    const bool hasLines = text.contains('\n');
    if (!hasLines && !text.contains('\t'))
        co_return co_await type(window, text, run);

    // A terminal runs the lines that are pasted into it, and a window that the desktop does not name may be one.
    if (!window.isKnown() || (hasLines && isTerminal(window)))
        co_return false;
    co_return co_await paste(window, text, run);
}

Task<bool> SelectionReplacer::type(FocusedWindow window, QString text, Run run)
{
    const bool ready = co_await isReady(window, run);
    if (!ready)
        co_return false;
    const Result<> typed = co_await m_desktop.keyboard->type(text);
    co_return static_cast<bool>(typed);
}

Task<bool> SelectionReplacer::paste(FocusedWindow window, QString text, Run run)
{
    Clipboard& clipboard = *m_desktop.clipboard;
    BorrowedClipboard borrowed = co_await BorrowedClipboard::borrow(&clipboard);
    if (run.cancelled())
        co_return false;
    clipboard.writeText(text);
    borrowed.claim();

    // A clipboard manager fetches its copy during this wait, so that is not mistaken for the paste.
    const bool ready = co_await isReady(window, run);
    bool pasted = false;
    if (ready && borrowed.isClaimed()) {
        // Only for a terminal: an editor lets go of its selection when somebody else offers one.
        if (isTerminal(window))
            clipboard.writeSelection(text);
        pasted = co_await pressPaste();
    }
    borrowed.giveBack();
    co_return pasted;
}

/// A read-only view ignores the key, and a busy editor acts on it late: only its fetching the text tells.
Task<bool> SelectionReplacer::pressPaste()
{
    const Deferred<bool> fetched;
    const QObject listener;
    QObject::connect(m_desktop.clipboard.get(), &Clipboard::fetched, &listener, [fetched] { fetched.resolve(true); });

    const Result<> pressed = co_await m_desktop.keyboard->press(Keyboard::Command::Paste);
    if (!pressed)
        co_return false;
    QTimer::singleShot(pasteDeadline, &listener, [fetched] { fetched.resolve(false); });
    const bool pasted = co_await fetched.result();
    co_await delay(pasteSettling);
    co_return pasted;
}

Task<bool> SelectionReplacer::isReady(FocusedWindow window, Run run)
{
    co_await delay(focusSettling);
    co_return !run.cancelled() && m_desktop.windows->focusedWindow() == window;
}

} // namespace orv
