#include "Core/Service/MeteredAPI.h"

#include "Core/Storage/Json.h"

#include <QLocale>
#include <QRegularExpression>

namespace orv {

QString QuotaExceededError::errorDescription() const
{
    return QString("You've used all %1 %2 this month on the %3 plan. Resets %4.")
        .arg(QString::number(limit), MeteredAPI::metricLabel(metric), plan, MeteredAPI::resetLabel(resetsAt));
}

std::optional<QuotaExceededError> MeteredAPI::quotaError(const QByteArray& body)
{
    const QJsonValue json = parseJson(body);
    const std::optional<qint64> limit = fromJson<qint64>(json["limit"]);
    if (!limit || !json["metric"].isString() || !json["plan"].isString())
        return std::nullopt;
    return QuotaExceededError{.metric = json["metric"].toString(),
                              .plan = json["plan"].toString(),
                              .used = json["used"].toInteger(*limit),
                              .limit = *limit,
                              .resetsAt = json["resetsAt"].toString()};
}

QString MeteredAPI::metricLabel(const QString& metric)
{
    static const QMap<QString, QString> labels = {
        {"answers", "questions"},
        {"text", "text transforms"},
        {"image_answers", "image questions"},
        {"image_generate", "image generations"},
    };
    return labels.value(metric, metric);
}

QString MeteredAPI::resetLabel(const QString& resetsAt)
{
    const std::optional<QDateTime> time = parseInternetDateTime(resetsAt);
    return time ? QLocale().toString(time->toLocalTime(), "MMM d") : "next month";
}

std::optional<QDateTime> parseInternetDateTime(const QString& text)
{
    // Qt alone would also take a bare date, and a time without a zone as a local one.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?(Z|[+-]\d\d:?\d\d))"));
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() && form.match(text).hasMatch() ? std::optional(time) : std::nullopt;
}

} // namespace orv
