#pragma once

#include "Core/Service/ClipboardImage.h"
#include "Core/Service/Service.h"
#include "Tools/Shared/Conversation/AskExchange.h"

namespace orv {

/// A question, with everything that the service needs to answer it.
struct Question {
    QString text;
    QList<AskExchange> history;
    QList<ClipboardImage> images;
};

namespace QuestionClient {

/// Hands back the answer. A question with images has an endpoint and a quota of its own.
Task<Result<QString>> ask(Service& service, Question question, Run run = {});

} // namespace QuestionClient

} // namespace orv
