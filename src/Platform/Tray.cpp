#include "Platform/Tray.h"

#include <QScreen>

namespace orv {

QRect Tray::inLogicalPixels(const QRect& place)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal scale = screen->devicePixelRatio();
        const QPoint origin = screen->geometry().topLeft();
        if (QRect(origin, screen->geometry().size() * scale).contains(place.center()))
            return {origin + (place.topLeft() - origin) / scale, (place.size() / scale).expandedTo({1, 1})};
    }
    return place;
}

void Tray::noteMissing()
{
    if (!std::exchange(m_wasMissing, true))
        Q_EMIT missing();
}

} // namespace orv
