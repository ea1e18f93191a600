#include "Core/Text/ByteCount.h"

#include <QLocale>

#include <cmath>

namespace orv {

QString formattedByteCount(qint64 bytes)
{
    if (bytes == 0)
        return "Zero KB";
    if (bytes < 1000)
        return QString::number(bytes) + (bytes == 1 ? " byte" : " bytes");

    struct Unit {
        const char* name;
        double steps; ///< Into how many parts one of it is told.
    };
    constexpr Unit units[] = {{"KB", 1}, {"MB", 10}, {"GB", 100}, {"TB", 100}, {"PB", 100}, {"EB", 100}};

    auto amount = static_cast<double>(bytes);
    for (const Unit& unit : units) {
        amount /= 1000;
        if (const double rounded = std::round(amount * unit.steps) / unit.steps; rounded < 1000)
            return QLocale().toString(rounded, 'f', QLocale::FloatingPointShortest) + ' ' + unit.name;
    }
    Q_UNREACHABLE();
}

} // namespace orv
