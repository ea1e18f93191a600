#include "Tools/Shared/ChoicePicker.h"

#include "Core/Panels/PanelViews.h"

namespace orv {

RowPicker::RowPicker(const Heading& heading, QSize cardSize, QList<Entry> entries)
    : m_entries(std::move(entries))
    , m_keys{
          {Qt::Key_Return, Modifier::Any, [this] { finish(m_selectionIndex.get()); }},
          {Qt::Key_Escape, Modifier::Any, [this] { m_host.goBack(); }},
          {Qt::Key_Down, Modifier::Any, [this] { moveSelection(1); }},
          {Qt::Key_Up, Modifier::Any, [this] { moveSelection(-1); }},
      }
    , m_host({.title = heading.title,
              .cardSize = cardSize,
              .content = [this, heading] { return content(heading); },
              .onKey = [this](const QKeyEvent& key) { return m_keys.handle(key); },
              .onClose = [this] { m_choice.resolve(std::nullopt); }})
{
}

Task<std::optional<int>> RowPicker::choose()
{
    if (m_host.isOpen())
        co_return std::nullopt;
    m_choice = {};
    m_selectionIndex.set(0);
    m_host.show();
    co_return co_await m_choice.result();
}

void RowPicker::moveSelection(int step)
{
    m_selectionIndex.set(steppedIndex(m_selectionIndex.get(), step, static_cast<int>(m_entries.size())));
}

void RowPicker::finish(int index)
{
    m_choice.resolve(index);
    m_host.hide();
}

View RowPicker::content(const Heading& heading)
{
    const Column rows = Column().spacing(2).padding(8);
    for (int index = 0; index < m_entries.size(); ++index)
        rows.add(row(index));
    return PanelCard(PanelHeader(heading.symbol, Text(heading.title).semibold(), QString()), rows,
                     PanelFooter(QStringList{"↑↓ navigate", "↩ choose", "esc cancel"}))
        .observing(m_selectionIndex);
}

View RowPicker::row(int index)
{
    const Entry& entry = m_entries[index];
    const Column titles =
        Column{
            Text(entry.title).medium(),
            Text(entry.subtitle).style(TextStyle::Callout).secondary().visible(!entry.subtitle.isEmpty()),
        }
            .spacing(1);
    // The rows share the card's height, which leaves no ragged gap above the footer.
    return PaletteRow([this, index] { return m_selectionIndex.get() == index; }, [this, index] { finish(index); },
                      {Symbol(entry.symbol).secondary().width(22), titles})
        .padding(12, 0)
        .fillHeight()
        .hoverBackground([this, index] { return m_selectionIndex.get() == index ? Theme::accent : Theme::clear; });
}

} // namespace orv
