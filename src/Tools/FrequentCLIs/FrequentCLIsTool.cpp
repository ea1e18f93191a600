#include "Tools/FrequentCLIs/FrequentCLIsTool.h"

#include "Base/AppPaths.h"
#include "Core/Framework/AppRequests.h"
#include "Core/Panels/SettingsPage.h"
#include "Tools/FrequentCLIs/FrequentCLIsSettingsView.h"

namespace orv {

FrequentCLIsTool::FrequentCLIsTool()
    : Tool({.id = "frequent-clis",
            .name = "Frequent CLIs",
            .icon = "terminal.fill",
            .defaultHotkey = Hotkey::controlAlt("↩")})
    , m_store(AppPaths::data("FrequentCLIs/commands.json"), AppPaths::data("commands.json"))
    , m_palette(m_store, [this](const CLICommand& command) { showEditor(command); })
{
}

QWidget* FrequentCLIsTool::makeSettingsView()
{
    return SettingsPage(*this, FrequentCLIsSettingsView(m_store, m_focusCommandID));
}

void FrequentCLIsTool::showEditor(const CLICommand& command)
{
    m_focusCommandID.set(command.id);
    Q_EMIT AppRequests::shared().toolSettingsWanted(id());
}

} // namespace orv
