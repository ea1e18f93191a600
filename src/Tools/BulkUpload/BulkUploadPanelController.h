#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/BulkUpload/BulkUploadModel.h"
#include "Tools/Shared/Copying/Copier.h"
#include "UI/KeyTable.h"

namespace orv {

/// File Drop's window and its keys. It stays up while the user works elsewhere; closing it aborts and empties it.
class BulkUploadPanelController {
public:
    BulkUploadPanelController();

    void toggle();

private:
    [[nodiscard]] View content();
    [[nodiscard]] KeyTable keys();
    void copyResult();
    void reset();

    BulkUploadModel m_model;
    Copier m_copier;
    KeyTable m_keys;
    PanelHost m_host;
};

} // namespace orv
