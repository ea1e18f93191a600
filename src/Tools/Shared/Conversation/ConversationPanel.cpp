#include "Tools/Shared/Conversation/ConversationPanel.h"

namespace orv {

ConversationPanel::ConversationPanel(Conversation& conversation, const QString& title, QSize cardSize,
                                     std::function<View()> content)
    : PanelHost({.title = title,
                 .cardSize = cardSize,
                 .content = std::move(content),
                 .onKey = [this](const QKeyEvent& key) { return m_keys.handle(key); },
                 .onClose = [&conversation] { conversation.reset(); }})
{
    const auto hasAnswer = [&conversation] { return conversation.latestAnswer().has_value(); };
    m_keys = {
        {Qt::Key_C, Modifier::Command, [&conversation] { conversation.copyLatestAnswer(); }, hasAnswer},
        {Qt::Key_N, Modifier::Command, [&conversation] { conversation.reset(); }},
        {Qt::Key_Escape, Modifier::Any, [this] { goBack(); }},
    };
}

} // namespace orv
