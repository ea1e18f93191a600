#include "Tools/QuickQuestion/QuickQuestionTool.h"

#include "Core/Panels/ConnectionTestSection.h"
#include "Core/Panels/SettingsPage.h"

namespace orv {

QuickQuestionTool::QuickQuestionTool()
    : Tool({.id = "quick-question",
            .name = "Ask AI",
            .icon = "questionmark.bubble.fill",
            .defaultHotkey = Hotkey::controlAlt("K"),
            .requiresNetwork = true})
{
}

void QuickQuestionTool::activate()
{
    if (!m_panel)
        m_panel.emplace();
    m_panel->toggle();
}

QWidget* QuickQuestionTool::makeSettingsView()
{
    const auto ping = [] {
        return QuestionClient::ask(Service::shared(), {.text = "Reply with the single word: pong"});
    };
    return SettingsPage(
        *this,
        Form{
            HowItWorks({
                {"keyboard", "Press the shortcut anywhere — an Ask AI panel floats up without stealing your window."},
                {"sparkles",
                 "Type anything — a question, a quick task, a lookup — and press ↩. It's answered by Olvek's AI "
                 "service."},
                {"doc.on.doc", "The short answer appears in place — copy it with one click."},
            }),
            connectionTestSection(ping).footer(
                "Questions only leave this computer when you press ↩ — nothing is sent while you type."),
        });
}

} // namespace orv
