#include "Tools/FrequentCLIs/FrequentCLIsPaletteView.h"

#include "Core/Panels/PanelViews.h"
#include "Tools/Shared/CommandIconTile.h"

namespace orv {
namespace {

Views CommandRow(const CLICommand& command)
{
    return {
        CommandIconTile(CommandIcon::find(command.icon), 30),
        TitleAndCode(command.title, command.command),
        Symbol("return").color(Theme::accent).toolTip("Presses Return after inserting").visible(command.pressReturn),
    };
}

} // namespace

View FrequentCLIsPaletteView(const PaletteModel& model, const CommandAction& onSelect, const CommandAction& onEdit)
{
    const auto row = [&model, onSelect, onEdit](int index, const Value<bool>& isSelected) {
        const CLICommand command = model.filtered()[index];
        return PaletteRow(
                   isSelected, [=] { onSelect(command); }, CommandRow(command))
            .contextMenu(MenuItems{{.title = "Edit Command…", .action = [=] { onEdit(command); }}});
    };
    return PanelCard(PaletteHeader(
                         "terminal.fill", [&model] { return model.query(); }, "Type to filter…", "Frequent CLIs"),
                     PaletteRows(model, "No matching commands", row),
                     PanelFooter(QStringList{"↑↓ navigate", "↩ insert", "Ctrl+E edit", "esc close"},
                                 Row{Symbol("return"), Text(" = runs immediately")}.spacing(0)));
}

} // namespace orv
