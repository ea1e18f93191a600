#include "Tools/Shared/Submission/SubmissionTool.h"

#include "Core/Panels/SettingsPage.h"

namespace orv {

SubmissionTool::SubmissionTool(ToolInfo info, SubmissionForm form)
    : Tool(std::move(info))
    , m_form(std::move(form))
{
}

void SubmissionTool::activate()
{
    if (!m_panel)
        m_panel.emplace(name(), m_form);
    m_panel->toggle();
}

QWidget* SubmissionTool::makeSettingsView()
{
    const QString snips =
        QString("Attach up to %1 screen snips (Ctrl+S) %2").arg(SubmissionForm::maxSnips).arg(m_form.whySnips);
    const Section explanation = HowItWorks({
        {"paperplane", m_form.howToSend},
        {"plus.viewfinder", snips},
        {"lock.shield",
         "Only your words, the snips you choose, the app/system version and your access token are sent — nothing "
         "else."},
    });
    return SettingsPage(*this, Form{explanation});
}

} // namespace orv
