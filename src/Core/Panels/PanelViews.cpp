#include "Core/Panels/PanelViews.h"

#include "Core/Panels/TypedFilter.h"
#include "UI/Views/LazyList.h"

namespace orv {

View PanelCard(const View& header, const View& body, const View& footer)
{
    return Column{header, Divider(), body.fill(), Divider(), footer};
}

Row PanelHeader(const Value<QString>& symbol, const View& content, const Value<QString>& caption)
{
    return PanelHeader(Symbol(symbol).secondary(), content, caption);
}

Row PanelHeader(const View& icon, const View& content, const Value<QString>& caption)
{
    return Row{icon, content.fillWidth(), Text(caption).style(TextStyle::Caption).tertiary()}
        .spacing(10)
        .style(TextStyle::Title3)
        .padding(16, 0)
        .minHeight(44);
}

Row PaletteHeader(const Value<QString>& symbol, const Value<QString>& query, const Value<QString>& placeholder,
                  const Value<QString>& caption)
{
    return PaletteHeader(Symbol(symbol).secondary(), query, placeholder, caption);
}

Row PaletteHeader(const View& icon, const Value<QString>& query, const Value<QString>& placeholder,
                  const Value<QString>& caption)
{
    return PanelHeader(icon, TypedFilter(query, placeholder), caption);
}

Row PanelFooter(const Value<QStringList>& hints, const View& trailing)
{
    const auto hint = [](const QString& text, int) { return Text(text); };
    return Row{ForEach::inRow(hints, hint).spacing(12), Spacer(), trailing}
        .style(TextStyle::Caption)
        .tertiary()
        .padding(16, 6)
        .minHeight(32);
}

View EmptyMessage(const Value<QString>& text)
{
    return Text(text).secondary().wrapping().centered().padding(24, 0).fill();
}

Text NoToolsMatch(const Value<QString>& query)
{
    return Text(query.map([](const QString& typed) { return "No tools match “" + typed + "”"; }))
        .style(TextStyle::Callout)
        .secondary()
        .lineLimit(3)
        .centered();
}

Row PaletteRow(const Value<bool>& isSelected, Action onClick, const Views& cells)
{
    return Row(cells)
        .spacing(12)
        .padding(12, 8)
        .fillWidth()
        .radius(8)
        .background(isSelected.map([](bool selected) { return selected ? Theme::accent : Theme::clear; }))
        .hoverBackground(Theme::white(0.05))
        .highlighted(isSelected)
        .onClick(std::move(onClick));
}

View TitleAndCode(const QString& title, const QString& code)
{
    return Column{
        Text(title).medium(),
        Text(code).style(TextStyle::Callout).monospaced().secondary().truncateMiddle().visible(!code.isEmpty()),
    }
        .spacing(2)
        .fillWidth();
}

Text GroupHeading(const QString& title)
{
    return Text(title).style(TextStyle::Caption).semibold().tertiary().padding({12, 8, 12, 4});
}

View PaletteRows(const PaletteState& list, const Value<QString>& emptyText,
                 std::function<View(int index, const Value<bool>& isSelected)> row)
{
    const LazyList rows{
        .revision = [&list] { return list.revision(); },
        .count = [&list] { return list.rowCount(); },
        .row = [&list,
                row](int index) { return row(index, [&list, index] { return list.selectionIndex() == index; }); },
        .selection = [&list] { return list.selectionIndex(); },
    };
    return Layers{
        Spinner().visible([&list] { return list.isLoading(); }),
        EmptyMessage(emptyText).visible([&list] { return !list.isLoading() && !list.hasMatches(); }),
        rows.view().visible([&list] { return list.rowCount() > 0; }),
    }
        .fill()
        .observing(list);
}

} // namespace orv
