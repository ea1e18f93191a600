#include "Tools/KavoHistory/KavoHistoryTool.h"

#include "Tools/KavoHistory/KavoHistorySettingsView.h"

namespace orv {

KavoHistoryTool::KavoHistoryTool()
    : Tool({.id = "kavo-history",
            .name = "Kavo History",
            .icon = "clock.arrow.circlepath",
            .defaultHotkey = Hotkey::controlAlt("S")})
{
}

QWidget* KavoHistoryTool::makeSettingsView()
{
    return KavoHistorySettingsView(*this, KavoHistoryStore::shared());
}

void KavoHistoryTool::activate()
{
    if (!m_palette)
        m_palette.emplace(KavoHistoryStore::shared());
    m_palette->toggle();
}

} // namespace orv
