#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/KavoHistory/KavoHistoryPaletteModel.h"
#include "Tools/Shared/Sessions/KavoHistoryStore.h"
#include "UI/KeyTable.h"

namespace orv {

/// The palette that types, or copies, the command that resumes a session.
class KavoHistoryPaletteController {
public:
    explicit KavoHistoryPaletteController(const KavoHistoryStore& store);

    void toggle();

private:
    bool handle(const QKeyEvent& event);
    void insert(const KavoSession& session, bool pressReturn);
    void copy(const KavoSession& session);

    const KavoHistoryStore& m_store;
    KavoHistoryPaletteModel m_model;
    KeyTable m_keys;
    PanelHost m_host;
};

} // namespace orv
