#include "Core/Text/RelativeDates.h"

#include "Support/Testing.h"

namespace orv {
namespace {

const QDateTime now(QDate(2026, 3, 31), QTime(0, 10));

TEST(RelativeDates, NameTheLargestWholeUnit)
{
    const std::pair<QDateTime, QString> cases[] = {
        {now, "0 sec. ago"},
        {now.addSecs(-59), "59 sec. ago"},
        {now.addSecs(-3599), "59 min. ago"},
        {now.addSecs(-3600), "1 hr. ago"},
        {now.addDays(-1), "1 day ago"},
        {now.addSecs(-6 * 86400), "6 days ago"},
        {now.addDays(-15), "2 wk. ago"},
        {now.addDays(-364), "11 mo. ago"},
        {now.addDays(-800), "2 yr. ago"},
        {now.addSecs(7300), "in 2 hr."},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(relativeDate(date, now), text);
}

TEST(RelativeDates, AreFiledByCalendarDay)
{
    const std::pair<QDateTime, QString> cases[] = {
        {now.addSecs(-5 * 60), "Today"},       {now.addSecs(-15 * 60), "Yesterday"},
        {now.addDays(-2), "Previous 7 Days"},  {now.addDays(-6), "Previous 7 Days"},
        {now.addDays(-7), "Previous 30 Days"}, {now.addDays(-29), "Previous 30 Days"},
        {now.addDays(-30), "Older"},           {now.addDays(1), "Previous 7 Days"},
    };
    for (const auto& [date, title] : cases)
        EXPECT_EQ(recencyTitle(date.toUTC(), now), title) << date.toString().toStdString();
}

} // namespace
} // namespace orv
