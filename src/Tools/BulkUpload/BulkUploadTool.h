#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/BulkUpload/BulkUploadPanelController.h"

namespace orv {

/// File Drop: files and folders dropped on a window become one link on the clipboard.
class BulkUploadTool : public Tool {
public:
    BulkUploadTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;

    std::optional<BulkUploadPanelController> m_panel;
};

} // namespace orv
