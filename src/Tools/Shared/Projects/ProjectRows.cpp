#include "Tools/Shared/Projects/ProjectRows.h"

#include "Core/Panels/PanelViews.h"
#include "Core/Text/Paths.h"
#include "Core/Text/RelativeDates.h"
#include "Tools/Shared/Projects/ProjectFolderIcon.h"

namespace orv {
namespace {

Views FolderRow(const ProjectFolder& folder, const View& badge)
{
    const Column nameAndPath{
        Row{Text(folder.name()).medium(), badge}.spacing(6),
        Text(abbreviatingHome(folder.path)).style(TextStyle::Callout).monospaced().secondary().truncateMiddle(),
    };
    return {
        Row{ProjectFolderIcon(folder.kind, 30), nameAndPath.spacing(2).fillWidth()},
        Text(relativeDate(folder.lastActivity)).style(TextStyle::Callout).secondary(),
    };
}

} // namespace

View ProjectRows::view(const ProjectList& list) const
{
    const auto row = [&list, *this](int rowIndex, const Value<bool>& isSelected) -> View {
        const int index = list.itemIndex(rowIndex);
        if (index < 0)
            return leadingRow(isSelected);

        const ProjectFolder folder = list.filtered()[index];
        const QString title = recencyTitle(folder.lastActivity);
        const bool startsGroup = index == 0 || recencyTitle(list.filtered()[index - 1].lastActivity) != title;
        return Column{
            startsGroup ? GroupHeading(title) : View(),
            PaletteRow(isSelected, std::bind_front(onSelect, folder),
                       FolderRow(folder, badge ? badge(folder) : View())),
        };
    };
    const auto emptyText = [&list] {
        return list.query().isEmpty() ? "No project folders found in your session history" : "No matching projects";
    };
    return PaletteRows(list, emptyText, row);
}

} // namespace orv
