#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/AITextTransform/CustomInstructionController.h"
#include "Tools/AITextTransform/RewriteFlow.h"
#include "Tools/AITextTransform/SelectionReader.h"
#include "Tools/AITextTransform/TextModePicker.h"

namespace orv {

/// AI Text Transform: rewrites the text that is selected in any application.
class AITextTransformTool : public Tool {
public:
    AITextTransformTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;
    Task<> transformSelection();
    Task<std::optional<Selection>> readSelection();

    TextModePicker m_modePicker;
    CustomInstructionController m_instruction;
    std::optional<RewriteFlow> m_flow;
    bool m_isReading = false;
};

} // namespace orv
