#include "Tools/OpenProject/OpenProjectTool.h"

#include "Tools/OpenProject/OpenProjectSettingsView.h"

namespace orv {

OpenProjectTool::OpenProjectTool()
    : Tool({.id = "open-project",
            .name = "Open Project",
            .icon = "macwindow.on.rectangle",
            .defaultHotkey = Hotkey::controlAlt("O")})
{
}

QWidget* OpenProjectTool::makeSettingsView()
{
    return OpenProjectSettingsView(OpenProjectSettings::shared());
}

void OpenProjectTool::activate()
{
    if (!m_palette)
        m_palette.emplace(id(), OpenProjectSettings::shared(), KavoHistoryStore::shared());
    m_palette->toggle();
}

} // namespace orv
