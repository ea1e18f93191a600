#pragma once

#include "Tools/Shared/Conversation/QuestionClient.h"
#include "Tools/Shared/Copying/Copier.h"

namespace orv {

/// Questions and their answers, each follow-up sent with all that went before it.
class Conversation : public Observable {
public:
    /// The text of the question field.
    [[nodiscard]] const QString& question() const { return m_question; }
    [[nodiscard]] const QList<AskExchange>& exchanges() const { return m_exchanges; }
    [[nodiscard]] const std::optional<QString>& pendingQuestion() const { return m_pendingQuestion; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    [[nodiscard]] std::optional<QString> latestAnswer() const;
    /// Whether there is nothing for a transcript to show.
    [[nodiscard]] bool isFresh() const { return m_exchanges.isEmpty() && !m_pendingQuestion && !m_errorMessage; }
    [[nodiscard]] const Copier& copier() const { return m_copier; }

    void setQuestion(const QString& question) { publish(m_question, question); }
    /// Asks what is in the field, unless that is blank or an answer is awaited. A question that fails is put back.
    virtual void submit();
    /// Starts over; an answer that is still on its way is dropped.
    virtual void reset();
    void copyLatestAnswer();

protected:
    Conversation(Service& service, Clipboard& clipboard);

private:
    /// The images that go with the next question.
    [[nodiscard]] virtual QList<ClipboardImage> images() const = 0;
    /// Called just before an answer is announced.
    virtual void noteAnswered() {}

    Task<> ask(Question question);

    Service& m_service;
    Copier m_copier;
    LatestRequest m_latest;
    QString m_question;
    QList<AskExchange> m_exchanges;
    std::optional<QString> m_pendingQuestion;
    std::optional<QString> m_errorMessage;
};

} // namespace orv
