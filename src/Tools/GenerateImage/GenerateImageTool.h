#pragma once

#include "Core/Framework/Tool.h"

#include <memory>

namespace orv {

class GenerateImagePanelController;

/// Creates an image from words, or edits photos, with a choice of models.
class GenerateImageTool : public Tool {
public:
    GenerateImageTool();
    ~GenerateImageTool() override;

    QWidget* makeSettingsView() override;

private:
    void activate() override;

    std::unique_ptr<GenerateImagePanelController> m_panel;
};

} // namespace orv
