#pragma once

#include "Platform/Clipboard.h"

namespace orv {

/// What the user had on the clipboard, kept while a copy or a paste of Orv's needs the clipboard for a moment.
class BorrowedClipboard {
public:
    static Task<BorrowedClipboard> borrow(Clipboard* clipboard);

    /// Notes that what the clipboard holds now is Orv's doing.
    void claim() { m_claimed = m_clipboard->changeCount(); }
    [[nodiscard]] bool isClaimed() const { return m_claimed == m_clipboard->changeCount(); }

    /// Puts every format back, unless somebody has copied since the claim.
    void giveBack() const;

private:
    BorrowedClipboard(Clipboard& clipboard, Clipboard::Content content);

    Clipboard* m_clipboard;
    Clipboard::Content m_content;
    std::optional<quint64> m_claimed;
};

} // namespace orv
