#include "Tools/OpenProject/OpenProjectPaletteView.h"

#include "Core/Panels/PanelViews.h"

namespace orv {
namespace {

Views CommandChoiceRow(const CommandPreset& choice)
{
    return {
        Layers{Symbol("terminal.fill").fontSize(13).semibold().secondary()}.size(30, 30),
        TitleAndCode(choice.name, choice.command),
    };
}

View CommandChooser(const OpenProjectPaletteModel& model, const OpenProjectActions& actions)
{
    return PaletteRows(model.commandChoices, QString(), [&model, actions](int index, const Value<bool>& isSelected) {
        const CommandPreset& choice = model.commandChoices.filtered()[index];
        return Column{
            index == 0 ? GroupHeading("Open " + model.choosingFor()->name() + " with…") : View(),
            PaletteRow(isSelected, std::bind_front(actions.onCommandChoice, choice), CommandChoiceRow(choice)),
        };
    });
}

View OpensWithButton(const OpenProjectPaletteModel& model, const Action& onOpenSettings)
{
    const Row label{
        Text("Opens with"),
        Text([&model] { return model.commandLabel(); }).monospaced().truncateMiddle(),
        Symbol("gearshape.fill"),
    };
    return PlainButton(label.spacing(5), onOpenSettings)
        .maxWidth(440)
        .toolTip("The command used to open a project — click to change it in Settings");
}

} // namespace

View OpenProjectPaletteView(const OpenProjectPaletteModel& model, const OpenProjectActions& actions)
{
    const auto query = [&model] { return model.folders.query(); };
    const auto isChoosing = [&model] { return model.choosingFor().has_value(); };
    const auto hints = [=] { return QStringList{"↑↓ navigate", "↩ open", isChoosing() ? "esc back" : "esc close"}; };
    const Layers body{
        ProjectRows{.onSelect = actions.onSelect}.view(model.folders).visible(std::not_fn(isChoosing)),
        CommandChooser(model, actions).visible(isChoosing),
    };
    return PanelCard(
               PaletteHeader("macwindow.on.rectangle", query, "Filter projects…", "Open Project"), body,
               PanelFooter(hints, OpensWithButton(model, actions.onOpenSettings).visible(std::not_fn(isChoosing))))
        .observing(model);
}

} // namespace orv
