#include "Tools/GenerateImage/Views/ComposeFooter.h"

#include "Tools/GenerateImage/GenerateImagePanelController.h"
#include "Tools/Shared/CommandChip.h"

namespace orv {
namespace {

View composingChips(GenerateImagePanelController& panel)
{
    GenerateImageModel& model = panel.model();
    const auto otherMode = [&model] { return model.mode() == GenerateMode::Create ? "Edit a Photo" : "Create New"; };
    const auto allowance = [&model] {
        return QString("%1/%2 left").arg(model.history().counter().remaining()).arg(MonthlyCounter::allowance);
    };
    return ChipBar({
        CommandChip(
            "↩", "Generate", [&panel] { panel.submit(); }, true),
        CommandChip("⇥", otherMode, [&model] { model.toggleMode(); }),
        CommandChip("Ctrl+H", "History", [&model] { model.toggleHistory(); }),
        CommandChip("esc", "Back", [&panel] { panel.backToModels(); }),
        Spacer(),
        Text(allowance).style(TextStyle::Caption).tertiary(),
    });
}

View copyChip(GenerateImagePanelController& panel, const QString& key, const QString& label, ImageCopyMode kind)
{
    const GenerateImageModel& model = panel.model();
    const auto title = [&model, label, kind] { return model.copiedKind() == kind ? "Copied!" : label; };
    const auto isTheUsualOne = [&model, kind] { return model.choices().copyMode == kind; };
    return CommandChip(key, title, [&panel, kind] { panel.results().copy(kind); }, isTheUsualOne, {label, "Copied!"});
}

View resultChips(GenerateImagePanelController& panel)
{
    return ChipBar({
        copyChip(panel, "Ctrl+C", "Copy Link", ImageCopyMode::Link),
        copyChip(panel, "Ctrl+⇧C", "Copy Image", ImageCopyMode::Image),
        CommandChip("Ctrl+E", "Refine", [&panel] { panel.photos().refineResult(); }),
        CommandChip("Ctrl+N", "New", [&panel] { panel.startNew(); }),
        CommandChip("esc", "Close", [&panel] { panel.close(); }),
    });
}

} // namespace

View ComposeFooter(GenerateImagePanelController& panel)
{
    return Dynamic([&panel] { return panel.model().result().has_value(); },
                   [&panel](bool hasResult) { return hasResult ? resultChips(panel) : composingChips(panel); });
}

} // namespace orv
