#include "Tools/GenerateImage/Views/GenerateImageView.h"

#include "Tools/GenerateImage/GenerateImagePanelController.h"
#include "Tools/GenerateImage/Views/ComposeCard.h"
#include "Tools/GenerateImage/Views/HistoryCard.h"
#include "Tools/GenerateImage/Views/ModelChooser.h"
#include "UI/Kit.h"
#include "UI/Views/DropTarget.h"
#include "UI/Windows/FloatingGlass.h"

namespace orv {
namespace {

using Stage = GenerateImageModel::Stage;

constexpr int cornerRadius = 16;

View viewOf(Stage stage, GenerateImagePanelController& panel)
{
    switch (stage) {
    case Stage::History: return HistoryCard(panel);
    case Stage::Chooser: return ModelChooser(panel.model());
    case Stage::Compose: return ComposeCard(panel);
    }
    Q_UNREACHABLE();
}

View dropHighlight()
{
    return Layers{
        Label("Drop to attach as reference", "photo.badge.plus")
            .style(TextStyle::Callout)
            .medium()
            .padding(14, 8)
            .background(Theme::raised)
            .border(Theme::white(0.18))
            .radius(capsule),
    }
        .fill()
        .background(Theme::faded(Theme::accent, 0.08))
        .border(Theme::accent, 2)
        .radius(cornerRadius);
}

} // namespace

View GenerateImageView(GenerateImagePanelController& panel)
{
    const GenerateImageModel& model = panel.model();
    const auto isDropTargeted = std::make_shared<bool>(false);
    const Layers stages{
        // The chooser has no card for the highlight to lie on.
        FloatingGlass(View(), cornerRadius).fill().visible([=, &model] {
            return *isDropTargeted && model.stage() == Stage::Chooser;
        }),
        Dynamic([&model] { return model.stage(); }, [&panel](Stage stage) { return viewOf(stage, panel); }).fill(),
        dropHighlight().visible([=] { return *isDropTargeted; }),
    };
    const DropTarget target{
        .accepts = [&panel](const QMimeData& data) { return panel.sources().acceptsDrop(data); },
        .onTargeted = [=](bool targeted) { *isDropTargeted = targeted; },
        .onDrop = [&panel](const QMimeData& data) { panel.sources().drop(data); },
    };
    return target.around(stages).observing(model);
}

} // namespace orv
