#pragma once

#include "Tools/QuickQuestion/QuickQuestionModel.h"
#include "Tools/Shared/Conversation/ConversationPanel.h"

namespace orv {

class FieldElement;

/// The panel of Ask AI, and the three ways to attach an image in it.
class QuickQuestionPanelController {
public:
    QuickQuestionPanelController();

    void toggle();

private:
    [[nodiscard]] View content();
    Task<> addSnip();
    Task<> attachFile();
    void paste();

    QuickQuestionModel m_model;
    ConversationPanel m_panel;
    FieldElement* m_field = nullptr;
    bool m_isFetchingImage = false; ///< A snip or the file dialog is under way.
};

} // namespace orv
