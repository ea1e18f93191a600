#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/FrequentCLIs/FrequentCLIsPaletteView.h"
#include "UI/KeyTable.h"

namespace orv {

/// The palette that types a saved command into the window that the user was in.
class CLIPaletteController {
public:
    CLIPaletteController(const CommandStore& store, CommandAction onEdit);

    void toggle();

private:
    bool handle(const QKeyEvent& event);
    void choose(const CLICommand& command);
    void edit(const CLICommand& command);

    const CommandStore& m_store;
    CommandAction m_onEdit;
    PaletteModel m_model;
    KeyTable m_keys;
    PanelHost m_host;
};

} // namespace orv
