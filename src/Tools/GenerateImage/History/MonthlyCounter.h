#pragma once

#include "Core/Storage/JsonFile.h"

#include <QDate>

namespace orv {

/// How many images were made in this calendar month. The count is only shown: it refuses nothing.
class MonthlyCounter {
public:
    using Today = std::function<QDate()>;
    static constexpr int allowance = 200;

    MonthlyCounter(const QString& path, Today today);

    [[nodiscard]] qint64 usedThisMonth() const;
    /// What is left of the allowance, and never less than nothing.
    [[nodiscard]] int remaining() const;
    void recordUse();

private:
    struct Count {
        QString month;
        qint64 used = 0;

        void fields(JsonFields& json);
    };

    [[nodiscard]] QString currentMonthKey() const;

    Stored<Count> m_count;
    Today m_today;
};

} // namespace orv
