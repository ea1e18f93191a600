#pragma once

#include "Tools/ImageAsk/ImageAskModel.h"
#include "Tools/Shared/Conversation/ConversationPanel.h"

namespace orv {

/// The panel of Image Ask, which opens on a region that the user has dragged.
class ImageAskPanelController {
public:
    ImageAskPanelController();

    /// Closes the panel, or else starts a region selection that ends in it.
    void toggle();

private:
    Task<> captureAndShow();

    ImageAskModel m_model;
    ConversationPanel m_panel;
    bool m_isCapturing = false; ///< From the start of a selection until its panel shows.
};

} // namespace orv
