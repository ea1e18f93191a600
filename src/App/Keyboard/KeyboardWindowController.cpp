#include "App/Keyboard/KeyboardWindowController.h"

#include "App/Keyboard/KeyboardView.h"
#include "App/Launcher/ToolLauncherController.h"
#include "Core/Framework/AppRequests.h"
#include "Platform/Desktop.h"

#include <QApplication>

namespace orv {
namespace {

/// The window manager's time to pass the focus on from a window that has gone.
constexpr std::chrono::milliseconds focusDelay = 120ms;

} // namespace

KeyboardWindowController::KeyboardWindowController()
    : m_window({.title = "Keyboard Shortcuts", .size = {780, 430}, .minimumSize = QSize(720, 380), .content = [this] {
                    return makeView();
                }})
{
}

KeyboardWindowController& KeyboardWindowController::shared()
{
    static auto* controller = new KeyboardWindowController;
    return *controller;
}

View KeyboardWindowController::makeView()
{
    return KeyboardView({.registry = ToolRegistry::shared(),
                         .hotkeys = HotkeyCenter::shared(),
                         .network = *Desktop::shared().network,
                         .live = KeyboardLiveState::shared(),
                         .launch = [this](const QString& entryID) { launch(entryID); }});
}

void KeyboardWindowController::summon(Tool& tool)
{
    if (closeIfVisible())
        QTimer::singleShot(focusDelay, &tool, &Tool::summon);
    else
        tool.summon();
}

bool KeyboardWindowController::closeIfVisible()
{
    const bool wasVisible = m_window.isVisible();
    m_window.hide();
    return wasVisible;
}

void KeyboardWindowController::launch(const QString& entryID)
{
    KeyboardLiveState::shared().reset();
    m_window.hide();
    QTimer::singleShot(focusDelay, qApp, [this, entryID] { open(entryID); });
}

void KeyboardWindowController::open(const QString& entryID)
{
    if (entryID == KeyboardShortcuts::launcherID)
        ToolLauncherController::shared().show();
    else if (entryID == KeyboardShortcuts::settingsID || entryID == KeyboardShortcuts::settingsAltID)
        Q_EMIT AppRequests::shared().toolSettingsWanted(std::nullopt);
    else if (entryID == KeyboardShortcuts::keyboardID)
        show();
    else if (Tool* tool = ToolRegistry::shared().tool(entryID))
        tool->summon();
}

} // namespace orv
