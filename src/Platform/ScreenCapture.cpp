#include "Platform/ScreenCapture.h"

namespace orv {

QRect ScreenCapture::devicePixels(const QScreen& screen, const QRectF& area)
{
    // Sizes are cut off, not rounded; the margin keeps 299.99999 from becoming 299.
    const qreal scale = screen.devicePixelRatio();
    const auto whole = [scale](qreal length) { return static_cast<int>(length * scale + 0.001); };
    const QRect pixels((area.topLeft() * scale).toPoint(), QSize(whole(area.width()), whole(area.height())));
    // Qt scales a screen's size but leaves its origin in device pixels. A drag may have gone on to other screens.
    QRect desktop;
    for (const QScreen* each : screen.virtualSiblings())
        desktop |= QRect(each->geometry().topLeft(), each->geometry().size() * each->devicePixelRatio());
    return pixels.translated(screen.geometry().topLeft()) & desktop;
}

} // namespace orv
