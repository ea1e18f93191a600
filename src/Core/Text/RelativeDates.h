#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace orv {

/// The distance in its largest whole unit: "5 min. ago", "3 days ago", "in 2 hr.".
QString relativeDate(const QDateTime& date, const QDateTime& now = QDateTime::currentDateTime());

/// The heading that a list files the date under, by local calendar days: "Today", "Yesterday", "Previous 7 Days",
/// "Previous 30 Days" or "Older".
QString recencyTitle(const QDateTime& date, const QDateTime& now = QDateTime::currentDateTime());

/// The local day alone, in the locale's order: "Mar 1, 2031".
QString abbreviatedDate(const QDateTime& date, const QLocale& locale = {});

} // namespace orv
