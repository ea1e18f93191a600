#include "Tools/AITextTransform/SelectionReplacer.h"

#include "Platform/Pasting.h"

namespace orv {

namespace {

/// After a quick reply the picker has only just handed the keyboard back.
constexpr auto focusSettling = 140ms;

} // namespace

SelectionReplacer::SelectionReplacer(Desktop& desktop)
    : m_desktop(desktop)
    , m_reader(desktop)
{
}

Task<bool> SelectionReplacer::replace(Selection selection, QString text, Run run)
{
    const FocusedWindow window = selection.window;
    const bool hasLines = text.contains('\n');
    const bool isOneLine = !hasLines && !text.contains('\t');
    // A terminal runs the lines that are pasted into it, and a window that the desktop does not name may be one.
    if (!isOneLine && (!window.isKnown() || (hasLines && isTerminal(window))))
        co_return false;

    // People go on working while the rewrite is on its way: it replaces only the text that was sent, where it was.
    const bool ready = co_await isReady(window, run);
    if (!ready)
        co_return false;
    const bool sameSelection = co_await m_reader.isStillSelected(selection);
    if (!sameSelection || run.cancelled() || m_desktop.windows->focusedWindow() != window)
        co_return false;

    bool wentIn = false;
    if (isOneLine)
        wentIn = static_cast<bool>(co_await m_desktop.keyboard->type(text));
    else
        wentIn = co_await paste(window, text, run);
    co_return wentIn&& text != selection.text ? !co_await wasLeftAsItWas(selection) : wentIn;
}

Task<bool> SelectionReplacer::paste(const FocusedWindow& window, QString text, Run run)
{
    // Only for a terminal is the text the selection too: an editor lets go of its selection when somebody else offers
    // one. Only the paste key is asked for, and not once a later rewrite has begun.
    // Named before the co_await: GCC 12 destroys a temporary inside one twice.
    const Paste request{.text = text, .target = window, .asSelectionToo = isTerminal(window)};
    const KeyPresser press = [&keyboard = *m_desktop.keyboard, run](Keystrokes, Deferred<bool>,
                                                                    std::chrono::milliseconds) -> Task<Result<>> {
        if (run.cancelled())
            co_return Error::cancellation();
        co_return co_await keyboard.press(Keyboard::Command::Paste);
    };
    const Result<> pasted = co_await pasteText(*m_desktop.clipboard, request, press);
    co_return static_cast<bool>(pasted);
}

/// A read-only view takes the keys, and even fetches a paste, and changes nothing. An editor drops its selection as
/// the text replaces it, and most let go of the selection (PRIMARY) with it; those that go on offering it are asked
/// with the copy key.
Task<bool> SelectionReplacer::wasLeftAsItWas(Selection selection)
{
    if (isTerminal(selection.window)) // Its selection stays as it is, while the text goes to the program there.
        co_return false;
    const std::optional<QString> offered = co_await m_desktop.clipboard->selectionOfFocusedWindow();
    if (offered != selection.text)
        co_return false;
    co_return co_await m_reader.isStillSelected(selection);
}

Task<bool> SelectionReplacer::isReady(const FocusedWindow& window, Run run)
{
    co_await delay(focusSettling);
    co_return !run.cancelled() && m_desktop.windows->focusedWindow() == window;
}

} // namespace orv
