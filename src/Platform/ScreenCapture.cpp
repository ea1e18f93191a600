#include "Platform/ScreenCapture.h"

namespace orv {

QRect ScreenCapture::devicePixels(const QScreen& screen, const QRectF& area)
{
    // Sizes are cut off, not rounded; the margin keeps 299.99999 from becoming 299.
    const qreal scale = screen.devicePixelRatio();
    const auto whole = [scale](qreal length) { return static_cast<int>(length * scale + 0.001); };
    const QRect pixels((area.topLeft() * scale).toPoint(), QSize(whole(area.width()), whole(area.height())));
    // Qt scales a screen's size but leaves its origin in device pixels.
    const QRect bounds(QPoint(), screen.geometry().size() * scale);
    return (pixels & bounds).translated(screen.geometry().topLeft());
}

} // namespace orv
