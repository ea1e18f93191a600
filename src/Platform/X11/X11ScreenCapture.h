#pragma once

#include "Platform/ScreenCapture.h"

namespace orv {

/// Reads the root window's pixels, off the main thread.
class X11ScreenCapture : public ScreenCapture {
public:
    Task<Result<QImage>> capture(QScreen* screen, QRectF area) override;

    /// Whether the server really hands out a pixel.
    [[nodiscard]] static bool isAllowed();
};

} // namespace orv
