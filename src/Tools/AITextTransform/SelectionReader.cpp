#include "Tools/AITextTransform/SelectionReader.h"

#include "Tools/AITextTransform/BorrowedClipboard.h"

namespace orv {

namespace {

/// An application that has just been resumed, or is busy, may copy late.
constexpr int copyChecks = 50;
constexpr auto copyCheckInterval = 20ms;

} // namespace

SelectionReader::SelectionReader(Desktop& desktop)
    : m_desktop(desktop)
{
}

Task<Result<std::optional<Selection>>> SelectionReader::readSelectedText()
{
    Selection selection{.window = m_desktop.windows->focusedWindow()};
    if (isTerminal(selection.window)) {
        // Any key would reach the program that runs there.
        const std::optional<QString> highlighted = co_await m_desktop.clipboard->selectionOfFocusedWindow();
        selection.text = highlighted.value_or(QString());
    } else {
        const Result<QString> copied = co_await copySelection();
        if (!copied)
            co_return copied.error();
        selection.text = *copied;
    }
    co_return selection.text.trimmed().isEmpty() ? std::nullopt : std::optional(selection);
}

Task<bool> SelectionReader::isStillSelected(Selection selection)
{
    if (isTerminal(selection.window))
        co_return co_await m_desktop.clipboard->selectionOfFocusedWindow() == selection.text;
    // Not the selection (PRIMARY) here: some applications go on offering what was selected last after the user has
    // clicked elsewhere.
    const Result<QString> copied = co_await copySelection();
    co_return copied&&* copied == selection.text;
}

Task<Result<QString>> SelectionReader::copySelection()
{
    Clipboard& clipboard = *m_desktop.clipboard;
    BorrowedClipboard borrowed = co_await BorrowedClipboard::borrow(&clipboard);
    const quint64 before = clipboard.changeCount();

    const Result<> pressed = co_await m_desktop.keyboard->press(Keyboard::Command::Copy);
    if (!pressed)
        co_return pressed.error();
    const bool copied = co_await clipboardChangesFrom(before);
    if (!copied)
        co_return QString();

    borrowed.claim();
    const std::optional<QString> text = co_await clipboard.readText();
    // At once and not when the rewrite ends, so that no way of ending it can lose what the user had copied.
    borrowed.giveBack();
    co_return text.value_or(QString());
}

Task<bool> SelectionReader::clipboardChangesFrom(quint64 changeCount)
{
    for (int check = 0; check < copyChecks; ++check) {
        co_await delay(copyCheckInterval);
        if (m_desktop.clipboard->changeCount() != changeCount)
            co_return true;
    }
    co_return false;
}

} // namespace orv
