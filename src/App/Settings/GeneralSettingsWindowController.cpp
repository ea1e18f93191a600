#include "App/Settings/GeneralSettingsWindowController.h"

namespace orv {

GeneralSettingsWindowController::GeneralSettingsWindowController()
    : m_window(
        {.title = "Settings", .size = {860, 700}, .content = [this] { return GeneralSettingsView(m_selection); }})
{
}

GeneralSettingsWindowController& GeneralSettingsWindowController::shared()
{
    static auto* controller = new GeneralSettingsWindowController;
    return *controller;
}

void GeneralSettingsWindowController::show(std::optional<SettingsTab> selecting)
{
    if (selecting)
        m_selection.set(*selecting);
    m_window.show();
}

} // namespace orv
