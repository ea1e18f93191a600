#pragma once

#include "Base/LatestRequest.h"
#include "Core/Framework/Tool.h"
#include "Core/Service/ClipboardImage.h"
#include "Tools/Promptify/PromptModePicker.h"
#include "Tools/Promptify/PromptifyResultController.h"

namespace orv {

/// Image to Prompt: turns an image into a prompt that recreates it.
class PromptifyTool : public Tool {
public:
    PromptifyTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;
    Task<> chooseStyleAndProcess();
    Task<> process(ClipboardImage image, PromptMode mode);

    PromptModePicker m_stylePicker;
    std::optional<PromptifyResultController> m_result;
    LatestRequest m_latest;
};

} // namespace orv
