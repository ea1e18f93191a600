#include "Tools/KavoHistory/KavoHistorySettingsView.h"

#include "Core/Panels/SettingsPage.h"

namespace orv {

View KavoHistorySettingsView(const Tool& tool, KavoHistoryStore& store)
{
    const QString explanation =
        QString("Shows your %1 most recent conversations, read locally from ~/.claude/projects and "
                "~/.codex/sessions. Selecting one types the resume command into your terminal.")
            .arg(KavoHistoryStore::sessionLimit);
    const Section agents{
        Toggle("Claude Code", binding(store, &IncludedAgents::includeClaude)),
        Toggle("Codex", binding(store, &IncludedAgents::includeCodex)),
    };
    return SettingsPage(tool, Form{agents.header("Agents").footer(explanation)}).observing(store);
}

} // namespace orv
