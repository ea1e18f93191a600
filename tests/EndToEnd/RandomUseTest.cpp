#include "Support/Desktop/Probe.h"
#include "Support/EndToEnd.h"
#include "Support/StandInService.h"

#include <QRandomGenerator>
#include <QThread>

namespace orv {
namespace {

/// Every global shortcut that Orv has at its start.
const QStringList hotKeys{
    "ctrl+alt+space", "ctrl+alt+comma", "ctrl+alt+t", "ctrl+alt+h",         "ctrl+alt+Return", "ctrl+alt+u",
    "ctrl+alt+p",     "ctrl+alt+k",     "ctrl+alt+l", "ctrl+alt+backslash", "ctrl+alt+s",      "ctrl+alt+a",
    "ctrl+alt+o",     "ctrl+alt+i",     "ctrl+alt+g", "ctrl+alt+n",         "ctrl+alt+f",      "ctrl+alt+b",
};

/// What a person presses inside the panels.
const QStringList keys{
    "Escape", "Return", "ctrl+Return", "Tab",    "shift+Tab", "Up", "Down", "Left", "Right", "space", "BackSpace",
    "ctrl+n", "ctrl+e", "ctrl+c",      "ctrl+v", "1",         "2",  "3",    "a",    "e",     "x",     "Delete",
};

struct RandomUse : EndToEndTest, testing::WithParamInterface<quint32> {
    StandInService server;
    QRandomGenerator random{GetParam()};

    QString any(const QStringList& choices) { return choices.at(int(random.bounded(quint32(choices.size())))); }

    QPoint anywhere()
    {
        const QRect screen = desktop.display().bounds();
        return {screen.left() + int(random.bounded(quint32(screen.width()))),
                screen.top() + int(random.bounded(quint32(screen.height())))};
    }

    /// Does one thing, and says what.
    QString act()
    {
        const quint32 kind = random.bounded(10u);
        if (kind < 7) {
            const QString combination = any(kind < 3 ? hotKeys : keys);
            desktop.press(combination);
            return combination;
        }
        if (kind < 8) {
            const QString text = any({"git", "é→中", "fix it", "42"});
            desktop.type(text);
            return '"' + text + '"';
        }
        const QPoint position = anywhere();
        desktop.click(position);
        return QString("click %1,%2").arg(position.x()).arg(position.y());
    }

    [[nodiscard]] QList<XWindow> orvWindows()
    {
        QList<XWindow> found;
        for (const XWindow& window : desktop.display().windows())
            if (window.process == m_orv && window.acceptsFocus)
                found.append(window);
        return found;
    }

    pid_t m_orv = 0;
};

// Presses hot keys, keys and clicks at random across every tool, in a home of the test's own where every command
// is harmless, and then asks whether Orv still works as it did before.
TEST_P(RandomUse, LeavesNoCrashNoStuckPanelOrModifierAndTheHotKeysWorking)
{
    Terminal terminal(desktop);
    app.environment.insert(server.settings());
    app.seed("open-project.json", R"({"command": "true", "copyResume": false})");
    app.seed("FrequentCLIs/commands.json", commandsEndingWith("echo said"));
    desktop.storeAccessToken("own-token");
    app.start();
    m_orv = app.process().id();

    QStringList done;
    for (int step = 0; step < 150; ++step) {
        done.append(act());
        QThread::msleep(40); // the pace of a hurried hand
        ASSERT_TRUE(app.process().isRunning()) << "Orv ended after: " << done.join(", ").toStdString();
    }

    // Whatever is still open closes when asked to: Escape first, then the window manager's close.
    for (int press = 0; press < 3 && !orvWindows().isEmpty(); ++press) {
        desktop.press("Escape");
        (void)eventually([&] { return orvWindows().isEmpty(); }, std::chrono::milliseconds(500));
    }
    for (const XWindow& window : orvWindows())
        if (desktop.window(window.title))
            desktop.closeWindow(window.title);

    // No key is left down: what is typed now arrives as it is.
    terminal.focus();
    terminal.waitForFocus();
    desktop.type("zq");
    EXPECT_TRUE(eventually([&] { return terminal.received().endsWith("zq"); }))
        << terminal.received().right(80).toStdString();

    desktop.press("ctrl+alt+space");
    desktop.waitForWindow("Tool Launcher");
    desktop.press("Escape");
    desktop.waitForWindowToClose("Tool Launcher");
    app.quit();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::Values(1u, 2u, 3u));

} // namespace
} // namespace orv
