#include "Tools/FrequentCLIs/IconPickerGrid.h"

#include "Core/Text/Strings.h"
#include "Tools/Shared/CommandIconTile.h"
#include "UI/Kit.h"

namespace orv {
namespace {

QList<CommandIcon> iconsMatching(const QString& query)
{
    QList<CommandIcon> icons = CommandIcon::all();
    icons.removeIf([&](const CommandIcon& icon) {
        return !containsIgnoringCase(icon.label, query) && !containsIgnoringCase(icon.id, query);
    });
    return icons;
}

View cell(const CommandIcon& icon, bool isSelected, const Action& choose)
{
    const Column label{
        Layers{CommandIconTile(icon, 34)}.padding(3).radius(11).border(isSelected ? Theme::accent : Theme::clear, 2),
        Text(icon.label).style(TextStyle::Caption2).secondary(),
    };
    return PlainButton(label.spacing(2).centered(), choose)
        .checked(isSelected)
        .width(68)
        .padding(1, 3)
        .radius(8)
        .hoverBackground(Theme::white(0.07));
}

} // namespace

View IconPickerGrid(const QString& selectedID, const std::function<void(const QString& id)>& onChoose)
{
    const auto query = std::make_shared<Published<QString>>();
    const auto grid = [selectedID, onChoose](const QString& typed) -> View {
        Views cells;
        for (const CommandIcon& icon : iconsMatching(typed))
            cells.push_back(cell(icon, icon.id == selectedID, [onChoose, id = icon.id] { onChoose(id); }));
        if (cells.empty())
            return Text("No icons match “" + typed + "”")
                .style(TextStyle::Callout)
                .secondary()
                .wrapping()
                .centered()
                .fillWidth()
                .padding(0, 24);
        return Grid(4, cells, 2, 4).padding(4);
    };
    return Column{
        TextField("Search icons…", binding(*query)).focused(),
        Scroll(Dynamic([query] { return query->get(); }, grid).align(Qt::AlignTop)).height(300),
    }
        .spacing(10)
        .padding(12)
        .width(320)
        .observing(*query);
}

} // namespace orv
