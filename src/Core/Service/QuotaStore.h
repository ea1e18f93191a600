#pragma once

#include "Base/Observable.h"
#include "Core/Service/Http.h"

#include <QDateTime>

namespace orv {

/// How much of one monthly allowance is gone.
struct MetricUsage {
    qint64 used = 0;
    qint64 limit = 0;

    [[nodiscard]] qint64 remaining() const;
    /// From 0 to 1.
    [[nodiscard]] double fraction() const;
    /// Whether at most a tenth is left, or at most one.
    [[nodiscard]] bool isLow() const { return remaining() <= std::max<qint64>(limit / 10, 1); }
    bool operator==(const MetricUsage&) const = default;
};

/// The monthly quota as the service last told it. It is never saved.
class QuotaStore : public Observable {
public:
    static QuotaStore& shared();

    [[nodiscard]] const QString& plan() const { return m_plan; }
    /// As the service wrote it; empty until it has.
    [[nodiscard]] const QString& resetsAt() const { return m_resetsAt; }
    [[nodiscard]] const QMap<QString, MetricUsage>& metrics() const { return m_metrics; }
    [[nodiscard]] const std::optional<QDateTime>& lastUpdated() const { return m_lastUpdated; }

    /// Takes in a reply's quota headers; without both numbers nothing changes.
    void record(const HttpReply& reply, const QString& metric);
    /// Merges whatever is usable of the quota endpoint's answer.
    void apply(const QJsonObject& json);

private:
    void noteUpdate();

    QString m_plan = QStringLiteral("free");
    QString m_resetsAt;
    QMap<QString, MetricUsage> m_metrics;
    std::optional<QDateTime> m_lastUpdated;
};

} // namespace orv
