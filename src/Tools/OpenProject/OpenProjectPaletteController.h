#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/OpenProject/OpenProjectPaletteModel.h"
#include "Tools/Shared/Sessions/KavoHistoryStore.h"
#include "UI/KeyTable.h"

namespace orv {

/// The palette that opens a recent project, and the toast that says how that went.
class OpenProjectPaletteController {
public:
    OpenProjectPaletteController(QString toolID, const OpenProjectSettings& settings, const KavoHistoryStore& history);

    void toggle();

private:
    View content();
    bool handle(const QKeyEvent& event);
    void open(const ProjectFolder& folder);
    void openWith(const CommandPreset& choice);
    Task<> launch(ProjectFolder folder, QString commandTemplate);
    void openSettings();

    QString m_toolID;
    const OpenProjectSettings& m_settings;
    const KavoHistoryStore& m_history;
    OpenProjectPaletteModel m_model;
    KeyTable m_folderKeys;
    KeyTable m_chooserKeys;
    PanelHost m_host;
};

} // namespace orv
