#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/ImageAsk/ImageAskPanelController.h"

namespace orv {

/// Image Ask: questions about a region of the screen.
class ImageAskTool : public Tool {
public:
    ImageAskTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;

    std::optional<ImageAskPanelController> m_panel;
};

} // namespace orv
