#pragma once

#include "Platform/ScreenCapture.h"
#include "Platform/WindowSystem.h"

#include <QElapsedTimer>
#include <QPointer>

#include <memory>
#include <vector>

namespace orv {

class SelectionOverlayPanel;

/// Lets the user drag a rectangle on any screen, and takes a picture of it. It must outlive its tasks.
class RegionSelectionController {
public:
    RegionSelectionController(WindowSystem& windows, ScreenCapture& capture);
    static RegionSelectionController& shared();

    /// Dims every screen, with a pill of `label` and the symbol `icon` at the pointer, and hands back the region as
    /// PNG data. It always ends: with a cancellation on Escape, with an error (logged) when the capture fails, and with
    /// an error at once while another selection runs. Callers check the permission first; see ScreenRecording.h.
    Task<Result<QByteArray>> begin(QString label, QString icon);

    [[nodiscard]] bool isSelecting() const { return m_isSelecting; }
    /// True while a selection runs and for a moment after it ends. A hot key pressed during it comes on a connection of
    /// its own, and so may be read after the Escape or the click that ended it: the tool whose panel the selection
    /// serves leaves the panel alone meanwhile.
    [[nodiscard]] bool isSelectingOrJustEnded() const;

    /// What an overlay showed while the user chose, in the desktop's logical pixels.
    struct Backdrop {
        QRect frame;
        double scale;
        QImage picture;
    };

private:
    struct Region {
        QPointer<QScreen> screen;
        /// From the screen's top left corner, and it may reach onto others.
        QRectF area;
        /// One for each screen, or none where the screens themselves show through the overlays.
        QList<Backdrop> backdrops;
    };
    using Overlays = std::vector<std::unique_ptr<SelectionOverlayPanel>>;

    Task<Result<Region>> select(QString label, QString icon);
    Task<Result<Region>> awaitDrag(Overlays overlays);
    Task<Result<QByteArray>> capturePNG(Region region);

    WindowSystem& m_windows;
    ScreenCapture& m_capture;
    bool m_isSelecting = false;
    QElapsedTimer m_sinceEnd;
};

} // namespace orv
