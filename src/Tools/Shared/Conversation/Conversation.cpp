#include "Tools/Shared/Conversation/Conversation.h"

namespace orv {

Conversation::Conversation(Service& service, Clipboard& clipboard)
    : m_service(service)
    , m_copier(clipboard)
{
}

std::optional<QString> Conversation::latestAnswer() const
{
    return m_exchanges.isEmpty() ? std::nullopt : std::optional(m_exchanges.last().answer);
}

void Conversation::submit()
{
    const QString text = m_question.trimmed();
    if (!text.isEmpty() && !m_pendingQuestion)
        ask({.text = text, .history = m_exchanges, .images = images()});
}

Task<> Conversation::ask(Question question)
{
    const Run run = m_latest.begin();
    m_question.clear();
    m_errorMessage.reset();
    m_pendingQuestion = question.text;
    Q_EMIT changed();

    const Result<QString> answer = co_await QuestionClient::ask(m_service, question, run);
    if (run.cancelled())
        co_return;

    m_pendingQuestion.reset();
    if (answer) {
        m_exchanges.append({.question = question.text, .answer = *answer});
        noteAnswered();
    } else {
        m_errorMessage = answer.error().message;
        m_question = question.text;
    }
    Q_EMIT changed();
}

void Conversation::reset()
{
    m_latest.cancel();
    m_question.clear();
    m_exchanges.clear();
    m_pendingQuestion.reset();
    m_errorMessage.reset();
    m_copier.reset();
    Q_EMIT changed();
}

void Conversation::copyLatestAnswer()
{
    if (const std::optional<QString> answer = latestAnswer())
        m_copier.copy(*answer);
}

} // namespace orv
