#include "Core/Panels/PaletteList.h"

#include "Core/Text/Strings.h"
#include "UI/KeyTable.h"

namespace orv {

int steppedIndex(int index, int step, int count, Ends ends)
{
    if (count <= 0)
        return 0;
    return ends == Ends::Wrap ? ((index + step) % count + count) % count : std::clamp(index + step, 0, count - 1);
}

PaletteState::PaletteState(Options options)
    : m_options(options)
{
}

void PaletteState::setQuery(const QString& query)
{
    restart(query, m_isLoading);
}

void PaletteState::moveSelection(int step)
{
    select(steppedIndex(m_selectionIndex, step, rowCount(), m_options.ends));
}

bool PaletteState::handleKey(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up) {
        moveSelection(event.key() == Qt::Key_Down ? 1 : -1);
    } else if (event.key() == Qt::Key_Backspace) {
        if (!m_query.isEmpty())
            setQuery(withoutLastCharacter(m_query));
    } else if (const QString text = typedText(event); !text.isEmpty()) {
        setQuery(m_query + text);
    } else {
        return false;
    }
    return true;
}

void PaletteState::restart(const QString& query, bool isLoading)
{
    m_query = query;
    m_isLoading = isLoading;
    m_matchCount = refilter();
    m_selectionIndex = hasMatches() ? m_options.leadingRows : 0;
    ++m_revision;
    Q_EMIT changed();
}

} // namespace orv
