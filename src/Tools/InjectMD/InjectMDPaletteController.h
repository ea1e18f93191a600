#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/InjectMD/InjectMDPaletteModel.h"
#include "Tools/Shared/Sessions/KavoHistoryStore.h"
#include "UI/KeyTable.h"

namespace orv {

/// The palette that asks which document to write, and into which folder.
class InjectMDPaletteController {
public:
    InjectMDPaletteController(const InjectMDSettings& settings, const KavoHistoryStore& history);

    void toggle();

private:
    View content();
    bool handle(const QKeyEvent& event);
    /// Without a folder, the user is asked for one.
    void injectInto(const std::optional<ProjectFolder>& folder);

    const KavoHistoryStore& m_history;
    InjectMDPaletteModel m_model;
    KeyTable m_chooserKeys;
    KeyTable m_folderKeys;
    PanelHost m_host;
};

} // namespace orv
