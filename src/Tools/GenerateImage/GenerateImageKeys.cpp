#include "Tools/GenerateImage/GenerateImageKeys.h"

#include "Tools/GenerateImage/GenerateImagePanelController.h"

namespace orv {
namespace {

using enum Modifier;

int digitKeyOf(ImageGenModel model)
{
    return Qt::Key_1 + static_cast<int>(model);
}

KeyTable historyKeys(GenerateImageModel& model, ResultActions& results)
{
    const auto openSelected = [&] {
        if (const std::optional<GenHistoryEntry> entry = model.selectedHistoryEntry())
            results.openHistoryEntry(*entry);
    };
    return {
        {Qt::Key_H, Command, [&] { model.toggleHistory(); }},
        {Qt::Key_Escape, Any, [&] { model.toggleHistory(); }},
        {Qt::Key_Return, Any, openSelected},
        {Qt::Key_Down, Any, [&] { model.moveHistorySelection(1); }},
        {Qt::Key_Up, Any, [&] { model.moveHistorySelection(-1); }},
    };
}

KeyTable chooserKeys(GenerateImageModel& model, GenerateImagePanelController& panel)
{
    KeyTable keys{
        {Qt::Key_Return, Any, [&] { model.confirmChosenModel(model.highlightedModel()); }},
        {Qt::Key_Left, Any, [&] { model.moveModelHighlight(-1); }},
        {Qt::Key_Up, Any, [&] { model.moveModelHighlight(-1); }},
        {Qt::Key_Right, Any, [&] { model.moveModelHighlight(1); }},
        {Qt::Key_Down, Any, [&] { model.moveModelHighlight(1); }},
        {Qt::Key_H, Command, [&] { model.toggleHistory(); }},
        {Qt::Key_Escape, Any, [&] { panel.close(); }},
    };
    for (const ImageGenModelInfo& info : imageGenModels())
        keys.add({digitKeyOf(info.model), Any, [&] { model.confirmChosenModel(info.model); }});
    return keys;
}

KeyTable composerKeys(GenerateImageModel& model, GenerateImagePanelController& panel)
{
    const auto hasResult = [&] { return model.result().has_value(); };
    const auto isIdle = [&] { return !model.isGenerating(); };
    KeyTable keys{
        {Qt::Key_F, Command, [&] { panel.results().revealSavedFile(); }, [&] { return model.hasSavedFile(); }},
        {Qt::Key_H, Command, [&] { model.toggleHistory(); }},
        {Qt::Key_C, CommandShift, [&] { panel.results().copy(ImageCopyMode::Image); }, hasResult},
        {Qt::Key_C, Command, [&] { panel.results().copy(model.choices().copyMode); }, hasResult},
        {Qt::Key_V, Command, [&] { panel.sources().paste(); }, isIdle},
        {Qt::Key_E, Command, [&] { panel.photos().refineResult(); }, hasResult},
        {Qt::Key_N, Command, [&] { panel.startNew(); }},
        {Qt::Key_Tab, Any, [&] { model.toggleMode(); }, isIdle},
        {Qt::Key_Tab, Any, [] {}},
        {Qt::Key_Escape, Any, [&] { panel.close(); }, hasResult},
        {Qt::Key_Escape, Any, [&] { panel.backToModels(); }},
    };
    for (const ImageGenModelInfo& info : imageGenModels())
        keys.add({digitKeyOf(info.model), Command, [&] { model.setModel(info.model); }});
    return keys;
}

} // namespace

KeyTable generateImageKeys(GenerateImagePanelController& panel)
{
    GenerateImageModel& model = panel.model();
    switch (model.stage()) {
    case GenerateImageModel::Stage::History: return historyKeys(model, panel.results());
    case GenerateImageModel::Stage::Chooser: return chooserKeys(model, panel);
    case GenerateImageModel::Stage::Compose: return composerKeys(model, panel);
    }
    Q_UNREACHABLE();
}

} // namespace orv
