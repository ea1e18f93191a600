#include "Tools/AITextTransform/BorrowedClipboard.h"

namespace orv {

BorrowedClipboard::BorrowedClipboard(Clipboard& clipboard, Clipboard::Content content)
    : m_clipboard(&clipboard)
    , m_content(std::move(content))
{
}

Task<BorrowedClipboard> BorrowedClipboard::borrow(Clipboard* clipboard)
{
    Clipboard::Content content = co_await clipboard->snapshot();
    co_return BorrowedClipboard(*clipboard, std::move(content));
}

void BorrowedClipboard::giveBack() const
{
    if (isClaimed())
        m_clipboard->write(m_content);
}

} // namespace orv
