#pragma once

#include <QJsonArray>
#include <QList>
#include <QUuid>

#include <optional>

namespace orv {

/// One question as it was sent, with its answer as it was received.
struct AskExchange {
    QUuid id = QUuid::createUuid();
    QString question;
    QString answer;

    /// The form in which earlier exchanges go with a follow-up.
    static QJsonArray history(const QList<AskExchange>& exchanges);
    /// The same as text, for a form field; nothing without exchanges.
    static std::optional<QString> historyJSON(const QList<AskExchange>& exchanges);

    bool operator==(const AskExchange&) const = default;
};

} // namespace orv
