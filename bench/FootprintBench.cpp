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
           {"an empty Qt program", median(9, startEmptyProgram)});
}

TEST_F(Bench, Idle)
{
    desktop.startTray();
    app.start();
    timeToShow("ctrl+alt+Return", "Frequent CLIs");

    report({"Idle: wake-ups in 10 s", static_cast<double>(idleWakeUps(10s)), "times"}, 0);
    report({"Idle: resident memory", megabytesOf(app.process().id()), "MB"}, 60);
}

} // namespace
} // namespace orv
