#pragma once

#include "Base/Observable.h"
#include "Core/Panels/KeptWindow.h"

namespace orv {

/// What the Tools window and the Settings window's Tools tab share.
struct UIState {
    Published<std::optional<QString>> selectedToolID;

    static UIState& shared();
};

/// The Tools window: every tool's settings page beside a list of the tools.
class SettingsWindowController {
public:
    SettingsWindowController();
    static SettingsWindowController& shared();

    /// Without an id it opens on the tool that it last showed.
    void show(const std::optional<QString>& selecting = {});

private:
    KeptWindow m_window;
};

} // namespace orv
