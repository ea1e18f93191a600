#include "Tools/AITextTransform/AITextTransformTool.h"

#include "Core/Panels/ToastController.h"
#include "Tools/AITextTransform/AITextTransformSettingsView.h"

#include <QScopedValueRollback>

namespace orv {

AITextTransformTool::AITextTransformTool()
    : Tool({.id = "ai-text-transform",
            .name = "AI Text Transform",
            .icon = "wand.and.rays",
            .defaultHotkey = Hotkey::controlAlt("\\"),
            .requiresNetwork = true})
{
}

QWidget* AITextTransformTool::makeSettingsView()
{
    return AITextTransformSettingsView(*this, AITextTransformSettings::shared());
}

void AITextTransformTool::activate()
{
    Permissions& permissions = *Desktop::shared().permissions;
    if (!permissions.isGranted(Permission::Accessibility)) {
        permissions.request(Permission::Accessibility);
        ToastController::shared().show({.icon = "lock.shield",
                                        .title = "Accessibility permission needed",
                                        .detail = "Enable Orv in Settings → General → Permissions"},
                                       6s);
    } else if (!m_isReading) { // A second read would mistake the first one's copy for the user's own clipboard.
        transformSelection();
    }
}

Task<> AITextTransformTool::transformSelection()
{
    const std::optional<Selection> selection = co_await readSelection();
    if (!selection)
        co_return;
    const std::optional<TextTransformMode> mode = co_await m_modePicker.choose();
    if (!mode)
        co_return;

    TextTransform request{.text = selection->text, .mode = *mode};
    if (mode == TextTransformMode::Custom) {
        request.instruction = co_await m_instruction.ask();
        if (!request.instruction)
            co_return;
    }

    if (!m_flow)
        m_flow.emplace(Service::shared(), Desktop::shared(), AITextTransformSettings::shared(),
                       AppPreferences::shared());
    co_await m_flow->run(request, selection->window);
}

/// Nothing when there is none; the user has then been told.
Task<std::optional<Selection>> AITextTransformTool::readSelection()
{
    const QScopedValueRollback reading(m_isReading, true);
    SelectionReader reader(Desktop::shared());
    const Result<std::optional<Selection>> selection = co_await reader.readSelectedText();
    if (!selection) {
        RewriteFlow::showFailure(selection.error());
        co_return std::nullopt;
    }
    if (!*selection) {
        ToastController::shared().show({.icon = "text.cursor",
                                        .title = "Select some text first",
                                        .detail = "Highlight text in any app, then press " + shortcutDisplay()},
                                       4s);
    }
    co_return *selection;
}

} // namespace orv
