#include "Tools/InjectMD/InjectMDTool.h"

#include "Tools/InjectMD/InjectMDSettingsView.h"

namespace orv {

InjectMDTool::InjectMDTool()
    : Tool({.id = "inject-md",
            .name = "Inject MD",
            .icon = "arrow.down.doc.fill",
            .defaultHotkey = Hotkey::controlAlt("A")})
{
}

QWidget* InjectMDTool::makeSettingsView()
{
    return InjectMDSettingsView(InjectMDSettings::shared());
}

void InjectMDTool::activate()
{
    if (!m_palette)
        m_palette.emplace(InjectMDSettings::shared(), KavoHistoryStore::shared());
    m_palette->toggle();
}

} // namespace orv
