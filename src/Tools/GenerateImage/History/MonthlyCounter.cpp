#include "Tools/GenerateImage/History/MonthlyCounter.h"

namespace orv {

void MonthlyCounter::Count::fields(JsonFields& json)
{
    json.required("month", month);
    json.required("used", used);
}

MonthlyCounter::MonthlyCounter(const QString& path, Today today)
    : m_count(path, "GenerateImageHistory quota")
    , m_today(std::move(today))
{
}

qint64 MonthlyCounter::usedThisMonth() const
{
    // The file may hold any number; counting on from it must not overflow.
    return m_count->month == currentMonthKey() ? std::clamp<qint64>(m_count->used, 0, INT_MAX) : 0;
}

int MonthlyCounter::remaining() const
{
    return static_cast<int>(std::max<qint64>(allowance - usedThisMonth(), 0));
}

void MonthlyCounter::recordUse()
{
    m_count.update([this](Count& count) { count = {currentMonthKey(), usedThisMonth() + 1}; });
}

QString MonthlyCounter::currentMonthKey() const
{
    const QDate today = m_today();
    return QString::asprintf("%04d-%02d", today.year(), today.month());
}

} // namespace orv
