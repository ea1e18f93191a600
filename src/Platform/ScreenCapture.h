#pragma once

#include "Base/Async.h"
#include "Base/Result.h"

#include <QImage>
#include <QScreen>

namespace orv {

/// Takes pictures of the screen.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    /// The device pixels of `area`, which is in logical pixels from the screen's own top left corner. The picture
    /// shows neither the pointer nor a window that was hidden just before the call.
    virtual Task<Result<QImage>> capture(QScreen* screen, QRectF area) = 0;

protected:
    /// Where `area`, clipped to the screens together, lies among their device pixels.
    static QRect devicePixels(const QScreen& screen, const QRectF& area);
};

} // namespace orv
