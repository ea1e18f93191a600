#include "Screenshots/Scene.h"

#include <QJsonArray>

namespace orv {
namespace {

TEST_F(Scene, Launcher)
{
    app.start();
    desktop.press("ctrl+alt+space");
    desktop.waitForWindow("Tool Launcher");
    capture("launcher");
    desktop.press("Down Down Down Right");
    capture("launcher-second-page");
    desktop.type("im");
    capture("launcher-filtered");
    desktop.type("zz");
    capture("launcher-no-match");
    desktop.press("Escape");

    app.click("Ask AI", MouseButton::Right);
    capture("launcher-tile-menu");
    desktop.press("Down Return");
    app.click("Manual");
    capture("launcher-sort-menu");
    desktop.press("Escape");

    const QPoint from = app.locate("File Drop");
    desktop.press("ctrl+e");
    app.find("Arrange your grid");
    desktop.moveTo(from);
    desktop.mouseDown();
    desktop.glideTo(from + QPoint(70, 50) * desktop.scale());
    capture("launcher-arranging");
    desktop.mouseUp();
}

TEST_F(Scene, LauncherSizes)
{
    const QStringList tools{"frequent-clis",     "uplink",       "promptify",    "quick-question", "bulk-upload",
                            "ai-text-transform", "kavo-history", "inject-md",    "open-project",   "image-ask",
                            "generate-image",    "boilerplates", "suggest-tool", "feedback"};
    for (const qsizetype enabled : {14, 9, 4, 1}) {
        app.settings["disabledTools"] = QJsonArray::fromStringList(tools.mid(enabled));
        app.seed("settings.json", QJsonDocument(app.settings).toJson());
        app.start();
        desktop.press("ctrl+alt+space");
        desktop.waitForWindow("Tool Launcher");
        capture(QString("launcher-%1-tools").arg(enabled), "Tool Launcher");
        app.quit();
    }
}

TEST_F(Scene, Keyboard)
{
    app.start();
    desktop.press("ctrl+alt+h");
    desktop.waitForWindow("Settings");
    app.hover("Frequent CLIs");
    app.find("Click the key to open");
    capture("settings-shortcuts");

    app.click("Keyboard Shortcuts, Ctrl+Alt+H");
    desktop.waitForWindow("Keyboard Shortcuts");
    desktop.closeWindow("Settings");
    desktop.waitForWindowToClose("Settings");
    desktop.focusWindow("Keyboard Shortcuts");
    desktop.moveTo({0, 0});
    desktop.hold("ctrl+j");
    capture("keyboard");
    desktop.release("ctrl+j");
    app.hover("Ctrl+Alt+T");
    app.find("Click the key to open");
    capture("keyboard-popover");
}

} // namespace
} // namespace orv
