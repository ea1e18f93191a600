#pragma once

#include "App/Launcher/LauncherKeys.h"
#include "Core/Framework/HotkeyCenter.h"
#include "Core/Panels/PanelHost.h"

namespace orv {

/// Opens and closes the launcher, and runs the tool that is chosen in it.
class ToolLauncherController {
public:
    ToolLauncherController(ToolRegistry& registry, const HotkeyCenter& hotkeys);
    static ToolLauncherController& shared();

    /// While a tool's panel is up, this draws the eye to that panel instead.
    void show(const QString& selecting = {});
    void toggle();
    /// Shows it on the tool that was last run from it.
    void reopen() { show(m_lastRunToolID); }

    /// True until it has faded out.
    [[nodiscard]] bool isOpen() const { return m_host.isOpen(); }

private:
    bool handleKey(const QKeyEvent& event);
    void run(Tool& tool);
    /// Fades out, and only then summons the tool, so that its panel finds no launcher in its way.
    void dismiss(Tool* then = nullptr);
    void present();

    ToolLauncherModel m_model;
    LauncherKeys m_keys;
    PanelHost m_host;
    Animated m_shown;
    bool m_isDismissing = false;
    QString m_lastRunToolID;
};

} // namespace orv
