#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/Shared/Submission/SubmissionPanelController.h"

namespace orv {

/// A tool that sends the user's words and snips to the service.
class SubmissionTool : public Tool {
public:
    SubmissionTool(ToolInfo info, SubmissionForm form);

    [[nodiscard]] const SubmissionForm& form() const { return m_form; }
    QWidget* makeSettingsView() override;

private:
    void activate() override;

    SubmissionForm m_form;
    std::optional<SubmissionPanelController> m_panel;
};

} // namespace orv
