#include "Core/Panels/RegionSelectionController.h"

#include "Base/Log.h"
#include "Core/Panels/ScreenRecording.h"
#include "Core/Panels/SelectionOverlayPanel.h"
#include "Core/Service/ClipboardImage.h"
#include "Platform/Desktop.h"

#include <QGuiApplication>

namespace orv {
namespace {

Error noDisplay()
{
    return {"noDisplay"};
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

Task<Result<QByteArray>> RegionSelectionController::begin(QString label, QString icon)
{
    if (m_isSelecting)
        co_return Error{"A region is being selected already."};

    m_isSelecting = true;
    const Result<Region> region = co_await select(label, icon);
    m_isSelecting = false;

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
    for (const QPointer<QScreen>& screen : screens) {
        // Without a compositor nothing shows through a window, so the overlay shows a picture of what it covers.
        Result<QImage> backdrop = QImage();
        if (screen && !m_windows.hasCompositor())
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
    for (const auto& overlay : overlays) {
        overlay->onCancel = [choice] { choice.resolve(Error::cancellation()); };
        overlay->onSelect = [choice, panel = overlay.get()](const QRectF& area) {
            choice.resolve(Region{panel->screen(), area, panel->backdrop()});
        };
        overlay->show();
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

    // The backdrop is what the user chose from, and the windows below it have yet to repaint themselves.
    Result<QImage> image = QImage();
    if (region.backdrop.isNull())
        image = co_await m_capture.capture(region.screen, region.area);
    else
        image = region.backdrop.copy(pixelsOf(region.area, region.screen->devicePixelRatio()));
    if (!image)
        co_return image.error();

    const auto encode = [picture = *image] { return encodedAsPNG(picture); };
    const std::optional<QByteArray> png = co_await inBackground(encode);
    if (!png)
        co_return noDisplay();
    co_return *png;
}

} // namespace orv
