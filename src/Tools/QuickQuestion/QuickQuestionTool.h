#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/QuickQuestion/QuickQuestionPanelController.h"

namespace orv {

/// Ask AI: a floating panel for quick questions, with or without images.
class QuickQuestionTool : public Tool {
public:
    QuickQuestionTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;

    std::optional<QuickQuestionPanelController> m_panel;
};

} // namespace orv
