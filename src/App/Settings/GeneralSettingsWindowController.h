#pragma once

#include "App/Settings/GeneralSettingsView.h"
#include "Core/Panels/KeptWindow.h"

namespace orv {

/// The Settings window. It reopens at the tab that it last showed.
class GeneralSettingsWindowController {
public:
    GeneralSettingsWindowController();
    static GeneralSettingsWindowController& shared();

    void show(std::optional<SettingsTab> selecting = {});

private:
    SettingsSelection m_selection;
    KeptWindow m_window;
};

} // namespace orv
