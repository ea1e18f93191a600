#include "Bench.h"

namespace orv {
namespace {

TEST_F(Bench, StartUp)
{
    const auto startEmptyProgram = [this] {
        const QStringList command{QCoreApplication::applicationDirPath() + "/empty-qt-program"};
        std::optional<Process> program;
        return millisecondsFor([&] {
            program.emplace(desktop.sandbox(), command, desktop.environment);
            spinUntil("the empty program runs", [&] { return !program->output().isEmpty(); });
        });
    };
    const auto startOrv = [this] {
        const double time = millisecondsFor([this] {
            app.launch();
            spinUntil("Orv has started", [this] { return app.isReady(); });
        });
        app.quit();
        return time;
    };
    report({"Start-up, until the hot keys work", median(9, startOrv)},
           {"an empty Qt program", median(9, startEmptyProgram)}, 3);
}

TEST_F(Bench, Idle)
{
    desktop.startTray();
    app.start();
    timeToShow("ctrl+alt+Return", "Frequent CLIs");

    report({"Idle: wake-ups in 10 s", static_cast<double>(idleWakeUps(10s)), "times"}, 0);
    report({"Idle: resident memory", megabytesOf(app.process().id()), "MB"}, 60);
}

/// The panels that a hot key opens and Escape closes, by their titles.
const QList<std::pair<QString, QString>> panels{
    {"ctrl+alt+space", "Tool Launcher"},
    {"ctrl+alt+Return", "Frequent CLIs"},
    {"ctrl+alt+s", "Kavo History"},
    {"ctrl+alt+o", "Open Project"},
    {"ctrl+alt+a", "Inject MD"},
    {"ctrl+alt+n", "Boilerplates"},
    {"ctrl+alt+k", "Ask AI"},
    {"ctrl+alt+i", "Select a Region"},
    {"ctrl+alt+l", "File Drop"},
    {"ctrl+alt+g", "Generate Image"},
    {"ctrl+alt+b", "Feedback"},
    {"ctrl+alt+f", "Suggest a Tool"},
};

TEST_F(Bench, AfterEveryWindow)
{
    const auto openAndClose = [this](const QString& hotKey, const QString& title) {
        desktop.press(hotKey);
        // The region's overlay is on the screen a moment before it takes the keyboard, which no window manager
        // hands it: an Escape in between would go to the window below.
        desktop.waitForKeyboardIn(title);
        desktop.press("Escape");
        desktop.waitForWindowToClose(title);
    };
    desktop.startTray();
    app.start();
    for (const auto& [hotKey, title] : panels)
        openAndClose(hotKey, title);
    for (const QString hotKey : {"ctrl+alt+comma", "ctrl+alt+t", "ctrl+alt+h"}) {
        desktop.press(hotKey);
        desktop.waitForWindow("Settings");
        desktop.closeWindow("Settings");
    }

    report({"After every window: wake-ups in 10 s", static_cast<double>(idleWakeUps(10s)), "times"}, 0);
    const double settled = megabytesOf(app.process().id());
    report({"After every window: resident memory", settled, "MB"}, 100);

    for (int opening = 0; opening < 1000; ++opening) {
        const auto& [hotKey, title] = panels.at(opening % panels.size());
        openAndClose(hotKey, title);
    }
    std::ignore = idleWakeUps(2s);
    report({"A thousand more openings: memory added", megabytesOf(app.process().id()) - settled, "MB"}, 2);
}

} // namespace
} // namespace orv
