#pragma once

#include "Tools/Shared/Conversation/Conversation.h"
#include "UI/Kit.h"

namespace orv {

// The parts that every conversation's panel has.

/// It has the keyboard whenever no answer is awaited. `firstPlaceholder` is for the question that opens a conversation.
TextField QuestionField(Conversation& conversation, const QString& firstPlaceholder);

/// The exchanges, the pending question and the error, scrolled to whatever came last.
View AskTranscriptView(const Conversation& conversation);

/// `invitation` until there is something to show, and the transcript from then on.
View ConversationBody(const Conversation& conversation, const View& invitation);

struct ConversationHints {
    QStringList always;
    QStringList onceAnswered;
};

/// The key hints, and the button that copies the latest answer.
View ConversationFooter(Conversation& conversation, const ConversationHints& hints);

} // namespace orv
