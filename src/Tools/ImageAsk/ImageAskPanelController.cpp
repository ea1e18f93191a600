#include "Tools/ImageAsk/ImageAskPanelController.h"

#include "Core/Framework/AppRequests.h"
#include "Core/Framework/LauncherReturn.h"
#include "Core/Panels/RegionSelectionController.h"
#include "Core/Panels/ScreenRecording.h"
#include "Platform/Desktop.h"
#include "Tools/ImageAsk/ImageAskView.h"
#include "Tools/Shared/ImageData.h"

#include <QScopedValueRollback>

namespace orv {

ImageAskPanelController::ImageAskPanelController()
    : m_model(Service::shared(), *Desktop::shared().clipboard)
    , m_panel(m_model, "Image Ask", {620, 440}, [this] { return ImageAskView(m_model); })
{
}

void ImageAskPanelController::toggle()
{
    RegionSelectionController& selection = RegionSelectionController::shared();
    if (m_panel.isOpen()) {
        // A hot key pressed during the selection may come after the panel that its end opened.
        if (!selection.isSelectingOrJustEnded())
            m_panel.hide();
    } else if (!m_isCapturing && !selection.isSelecting() && ScreenRecording::checkOrRequest())
        captureAndShow();
}

Task<> ImageAskPanelController::captureAndShow()
{
    // Until the panel is up: a second selection would start while the first capture is being decoded.
    const QScopedValueRollback capturing(m_isCapturing, true);
    const bool returnsToLauncher = LauncherReturn::consume();
    const Result<QByteArray> png =
        co_await RegionSelectionController::shared().begin("Image Ask", "questionmark.bubble");
    if (!png) {
        if (returnsToLauncher)
            Q_EMIT AppRequests::shared().launcherWanted();
        co_return;
    }

    const auto decode = [data = *png] { return decodedImage(data); };
    const QImage preview = co_await inBackground(decode);
    m_model.setCapture(*png, preview);
    m_panel.show();
    m_panel.setReturnsToLauncher(returnsToLauncher);
}

} // namespace orv
