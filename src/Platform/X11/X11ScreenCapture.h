#pragma once

#include "Platform/ScreenCapture.h"

namespace orv {

/// Reads the root window's pixels, off the main thread.
class X11ScreenCapture : public ScreenCapture {
public:
    /// Starts watching the application's windows, which must exist.
    X11ScreenCapture();
    ~X11ScreenCapture() override;
    Q_DISABLE_COPY_MOVE(X11ScreenCapture)

    Task<Result<QImage>> capture(QScreen* screen, QRectF area) override;

    /// Whether the server really hands out a pixel.
    [[nodiscard]] static bool isAllowed();

private:
    class HiddenWindows;
    std::unique_ptr<HiddenWindows> m_hidden;
};

} // namespace orv
