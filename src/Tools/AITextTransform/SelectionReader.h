#pragma once

#include "Platform/Desktop.h"

namespace orv {

/// Text that is selected in some application.
struct Selection {
    QString text;
    FocusedWindow window;
};

/// Fetches the selected text from the focused application, and leaves the clipboard as it found it.
class SelectionReader {
public:
    explicit SelectionReader(Desktop& desktop);

    /// Nothing when no more than white space is selected; an error when the copy key could not be pressed.
    Task<Result<std::optional<Selection>>> readSelectedText();
    /// Whether the focused application still has the text selected, read as it was read first. False also where it
    /// cannot be read again.
    Task<bool> isStillSelected(Selection selection);

private:
    Task<Result<QString>> copySelection();
    Task<bool> clipboardChangesFrom(quint64 changeCount);

    Desktop& m_desktop;
};

} // namespace orv
