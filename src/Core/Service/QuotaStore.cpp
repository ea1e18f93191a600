#include "Core/Service/QuotaStore.h"

#include "Core/Storage/Json.h"

namespace orv {
namespace {

qint64 saturatedDifference(qint64 left, qint64 right)
{
    qint64 difference = 0;
    if (!__builtin_sub_overflow(left, right, &difference))
        return difference;
    return right < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

} // namespace

qint64 MetricUsage::remaining() const
{
    return saturatedDifference(limit, used);
}

double MetricUsage::fraction() const
{
    return limit < 1 ? 0 : std::clamp(static_cast<double>(used) / static_cast<double>(limit), 0.0, 1.0);
}

QuotaStore& QuotaStore::shared()
{
    static auto* store = new QuotaStore;
    return *store;
}

void QuotaStore::record(const HttpReply& reply, const QString& metric)
{
    const std::optional<qint64> limit = reply.integerHeader("X-Quota-Limit");
    const std::optional<qint64> remaining = reply.integerHeader("X-Quota-Remaining");
    if (!limit || !remaining)
        return;

    m_metrics[metric] = {.used = std::max<qint64>(0, saturatedDifference(*limit, *remaining)), .limit = *limit};
    if (const std::optional<QByteArray> reset = reply.header("X-Quota-Reset"))
        m_resetsAt = QString::fromUtf8(*reset);
    noteUpdate();
}

void QuotaStore::apply(const QJsonObject& json)
{
    m_plan = json["plan"].toString(m_plan);
    m_resetsAt = json["resetsAt"].toString(m_resetsAt);

    const QJsonObject usage = json["usage"].toObject();
    for (const QString& metric : usage.keys()) {
        const std::optional<qint64> used = fromJson<qint64>(usage[metric]["used"]);
        const std::optional<qint64> limit = fromJson<qint64>(usage[metric]["limit"]);
        if (used && limit)
            m_metrics[metric] = {.used = *used, .limit = *limit};
    }
    noteUpdate();
}

void QuotaStore::noteUpdate()
{
    m_lastUpdated = QDateTime::currentDateTimeUtc();
    Q_EMIT changed();
}

} // namespace orv
