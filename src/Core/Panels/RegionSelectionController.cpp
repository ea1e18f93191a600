#include "Core/Panels/RegionSelectionController.h"

#include "Base/Log.h"
#include "Core/Panels/ScreenRecording.h"
#include "Core/Panels/SelectionOverlayPanel.h"
#include "Core/Service/ClipboardImage.h"
#include "Platform/Desktop.h"

#include <QGuiApplication>
#include <QPainter>

namespace orv {
namespace {

Error noDisplay()
{
    return {"noDisplay"};
}

/// The pixels of `area` at `scale`, taken from the backdrops that it lies on; black where it lies on none.
QImage pieced(const QRectF& area, double scale, const QList<RegionSelectionController::Backdrop>& backdrops)
{
    QImage picture(pixelsOf(QRectF(QPointF(), area.size()), scale).size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (const auto& [frame, ownScale, backdrop] : backdrops) {
        const QRectF part = area & QRectF(frame);
        if (part.isEmpty())
            continue;
        const QRect source = pixelsOf(part.translated(-frame.topLeft()), ownScale);
        painter.drawImage(pixelsOf(part.translated(-area.topLeft()), scale), backdrop, source);
    }
    return picture;
}

QList<QPointer<QScreen>> currentScreens()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return {screens.begin(), screens.end()};
}

} // namespace

RegionSelectionController::RegionSelectionController(WindowSystem& windows, ScreenCapture& capture)
    : m_windows(windows)
    , m_capture(capture)
{
}

RegionSelectionController& RegionSelectionController::shared()
{
    static auto* controller = new RegionSelectionController(*Desktop::shared().windows, *Desktop::shared().capture);
    return *controller;
}

bool RegionSelectionController::isSelectingOrJustEnded() const
{
    constexpr int lateHotKey = 250;
    return m_isSelecting || (m_sinceEnd.isValid() && !m_sinceEnd.hasExpired(lateHotKey));
}

Task<Result<QByteArray>> RegionSelectionController::begin(QString label, QString icon)
{
    if (m_isSelecting)
        co_return Error{"A region is being selected already."};

    m_isSelecting = true;
    const Result<Region> region = co_await select(label, icon);
    m_isSelecting = false;
    m_sinceEnd.start();

    Result<QByteArray> png = Error::cancellation();
    if (region)
        png = co_await capturePNG(*region);
    else
        png = region.error();
    if (!png && !png.error().isCancellation()) {
        logLine("ScreenCapture failed: " + png.error().message);
        ScreenRecording::explainIfRevoked();
    }
    co_return png;
}

Task<Result<RegionSelectionController::Region>> RegionSelectionController::select(QString label, QString icon)
{
    const bool mayCapture = co_await ScreenRecording::obtain();
    if (!mayCapture)
        co_return Error::cancellation();

    Overlays overlays;
    const QList<QPointer<QScreen>> screens = currentScreens();
    // Without a compositor nothing shows through a window, so each overlay shows a picture of what it covers. This is
    // settled once: a compositor that starts while the pictures are taken would leave some screens without one, and
    // the region would then be pieced with black where it lies on them.
    const bool showsThrough = m_windows.hasCompositor();
    for (const QPointer<QScreen>& screen : screens) {
        Result<QImage> backdrop = QImage();
        if (screen && !showsThrough)
            backdrop = co_await m_capture.capture(screen, QRectF(QPointF(), screen->size()));
        if (!screen || !backdrop)
            co_return screen ? backdrop.error() : noDisplay();
        overlays.push_back(std::make_unique<SelectionOverlayPanel>(screen, label, icon, *backdrop));
    }
    if (overlays.empty())
        co_return noDisplay();
    Task<Result<Region>> drag = awaitDrag(std::move(overlays));
    co_return co_await drag;
}

Task<Result<RegionSelectionController::Region>> RegionSelectionController::awaitDrag(Overlays overlays)
{
    const Deferred<Result<Region>> choice;
    const FocusedWindow focusedBefore = m_windows.focusedWindow();
    QList<Backdrop> backdrops;
    QList<SelectionOverlayPanel*> panels;
    for (const auto& overlay : overlays) {
        if (!overlay->backdrop().isNull())
            backdrops.append({overlay->geometry(), overlay->devicePixelRatio(), overlay->backdrop()});
        panels.append(overlay.get());
    }
    for (SelectionOverlayPanel* panel : panels) {
        panel->onCancel = [choice] { choice.resolve(Error::cancellation()); };
        panel->onSelect = [choice, panel, backdrops](const QRectF& area) {
            choice.resolve(Region{panel->screen(), area, backdrops});
        };
        panel->onDrag = [panel, panels](const std::optional<QRectF>& area) {
            for (SelectionOverlayPanel* other : panels) {
                if (other != panel)
                    other->follow(area, panel->devicePixelRatio());
            }
        };
        panel->show();
    }

    // Escape must reach an overlay, also when the window manager hands the keyboard on from a panel that just hid.
    SelectionOverlayPanel* first = overlays.front().get();
    const auto keepKeyboard = [this, first, choice] {
        if (!choice.isResolved() && !dynamic_cast<SelectionOverlayPanel*>(QApplication::activeWindow()))
            m_windows.takeFocus(*first->windowHandle());
    };
    keepKeyboard();
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, first, keepKeyboard, Qt::QueuedConnection);
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, first, [choice] { choice.resolve(noDisplay()); });

    const Result<Region> region = co_await choice.result();
    m_windows.restoreFocus(focusedBefore);
    overlays.clear();
    co_return region;
}

Task<Result<QByteArray>> RegionSelectionController::capturePNG(Region region)
{
    if (!region.screen)
        co_return noDisplay();

    // The backdrops are what the user chose from, and the windows below them have yet to repaint themselves.
    Result<QImage> image = QImage();
    if (region.backdrops.isEmpty())
        image = co_await m_capture.capture(region.screen, region.area);
    else
        image = pieced(region.area.translated(region.screen->geometry().topLeft()), region.screen->devicePixelRatio(),
                       region.backdrops);
    if (!image)
        co_return image.error();

    const auto encode = [picture = *image] { return encodedAsPNG(picture); };
    const std::optional<QByteArray> png = co_await inBackground(encode);
    if (!png)
        co_return noDisplay();
    co_return *png;
}

} // namespace orv
