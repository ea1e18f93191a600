#pragma once

#include "Base/LatestRequest.h"
#include "Core/Framework/Tool.h"
#include "Core/Service/ClipboardImage.h"

namespace orv {

/// Image to URL: the copied image, or a region of the screen, becomes a link on the clipboard.
class UplinkTool : public Tool {
public:
    UplinkTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;
    Task<> takeAndUpload();
    Task<> upload(ClipboardImage image);

    LatestRequest m_upload;
};

} // namespace orv
