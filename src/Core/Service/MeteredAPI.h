#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace orv {

/// What the service says when a monthly allowance is used up.
struct QuotaExceededError {
    QString metric;
    QString plan;
    qint64 used = 0;
    qint64 limit = 0;
    QString resetsAt;

    [[nodiscard]] QString errorDescription() const;
};

/// The vocabulary of requests that count against a quota.
namespace MeteredAPI {

/// Nothing unless the body of a 402 reply names a metric, a plan and a limit.
std::optional<QuotaExceededError> quotaError(const QByteArray& body);
/// Such as "text transforms"; an unknown metric is its own label.
QString metricLabel(const QString& metric);
/// Such as "Mar 1", in the user's locale and time zone; "next month" when the text is no time.
QString resetLabel(const QString& resetsAt);

} // namespace MeteredAPI

/// A time as the service writes it: "2025-03-01T00:00:00Z", with any offset and with or without a fraction.
std::optional<QDateTime> parseInternetDateTime(const QString& text);

} // namespace orv
