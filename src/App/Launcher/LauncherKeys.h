#pragma once

#include "App/Launcher/ToolLauncherModel.h"
#include "UI/KeyTable.h"

namespace orv {

/// The launcher's keyboard commands.
class LauncherKeys {
public:
    struct Actions {
        std::function<void(Tool&)> run;
        std::function<void()> close;
    };

    LauncherKeys(ToolLauncherModel& model, Actions actions);
    Q_DISABLE_COPY_MOVE(LauncherKeys)

    /// Whether the key meant something to the launcher.
    bool handle(const QKeyEvent& event);

private:
    void handleTypedCharacter(const QString& text);
    void handleDigit(int digit);
    void toggleArrange();
    void run(int index);

    ToolLauncherModel& m_model;
    Actions m_actions;
    KeyTable m_table;
};

} // namespace orv
