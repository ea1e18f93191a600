#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/Shared/Conversation/Conversation.h"
#include "UI/KeyTable.h"

namespace orv {

/// The panel around a conversation, with the keys that copy the answer, start over and close. Closing it ends the
/// conversation.
class ConversationPanel : public PanelHost {
public:
    ConversationPanel(Conversation& conversation, const QString& title, QSize cardSize, std::function<View()> content);

    void addKey(KeyTable::Row key) { m_keys.add(std::move(key)); }

private:
    KeyTable m_keys;
};

} // namespace orv
