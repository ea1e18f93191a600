#include "Core/Text/RelativeDates.h"

#include <QRegularExpression>

#include <chrono>

namespace orv {
namespace {

struct Unit {
    std::chrono::seconds length;
    const char* one;
    const char* several;
};

constexpr Unit units[] = {
    {std::chrono::days(365), "yr.", "yr."}, {std::chrono::months(1), "mo.", "mo."},
    {std::chrono::weeks(1), "wk.", "wk."},  {std::chrono::days(1), "day", "days"},
    {std::chrono::hours(1), "hr.", "hr."},  {std::chrono::minutes(1), "min.", "min."},
};

QString distanceText(std::chrono::seconds distance)
{
    for (const Unit& unit : units) {
        if (const qint64 count = distance / unit.length; count > 0)
            return QString("%1 %2").arg(count).arg(count == 1 ? unit.one : unit.several);
    }
    return QString("%1 sec.").arg(distance.count());
}

} // namespace

QString relativeDate(const QDateTime& date, const QDateTime& now)
{
    const std::chrono::seconds age(date.secsTo(now));
    return age.count() < 0 ? "in " + distanceText(-age) : distanceText(age) + " ago";
}

QString recencyTitle(const QDateTime& date, const QDateTime& now)
{
    const qint64 days = date.toLocalTime().date().daysTo(now.toLocalTime().date());
    if (days == 0)
        return "Today";
    if (days == 1)
        return "Yesterday";
    if (days < 7)
        return "Previous 7 Days";
    return days < 30 ? "Previous 30 Days" : "Older";
}

QString abbreviatedDate(const QDateTime& date, const QLocale& locale)
{
    // Qt has no medium format, so this is the long one without its weekday and with the month cut short.
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(R"([,\s]*dddd[,\s]*)")).replace("MMMM", "MMM");
    return locale.toString(date.toLocalTime().date(), format);
}

} // namespace orv
