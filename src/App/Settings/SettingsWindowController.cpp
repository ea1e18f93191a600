#include "App/Settings/SettingsWindowController.h"

#include "App/Settings/ToolsSettingsView.h"

namespace orv {

UIState& UIState::shared()
{
    static auto* state = new UIState;
    return *state;
}

SettingsWindowController::SettingsWindowController()
    : m_window({.title = "Orv", .size = {820, 660}, .minimumSize = QSize(760, 620), .content = ToolsSettingsView})
{
}

SettingsWindowController& SettingsWindowController::shared()
{
    static auto* controller = new SettingsWindowController;
    return *controller;
}

void SettingsWindowController::show(const std::optional<QString>& selecting)
{
    if (selecting)
        UIState::shared().selectedToolID.set(selecting);
    m_window.show();
}

} // namespace orv
