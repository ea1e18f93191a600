#include "Bench.h"

#include <fstream>
#include <thread>

namespace orv {
namespace {

/// How many milliseconds the main thread has run so far; nothing while it is running.
std::optional<double> workDoneByRestingThread(pid_t process)
{
    const std::string folder = "/proc/" + std::to_string(process);
    std::string id, name, state;
    double nanoseconds = 0;
    std::ifstream(folder + "/stat") >> id >> name >> state;
    std::ifstream(folder + "/schedstat") >> nanoseconds;
    return state == "S" ? std::optional(nanoseconds / 1e6) : std::nullopt;
}

/// The most work that the main thread does between two rests in the half second after `cause`. It rests after every
/// frame that it finishes in time, and frames that it does not finish in time add up.
double slowestFrame(pid_t process, const std::function<void()>& cause)
{
    std::optional<double> atLastRest;
    spinUntil("Orv rests", [&] { return (atLastRest = workDoneByRestingThread(process)).has_value(); });
    cause();

    double slowest = 0;
    std::optional<double> previous;
    for (const QDeadlineTimer end(500ms); !end.hasExpired(); std::this_thread::sleep_for(500us)) {
        const std::optional<double> now = workDoneByRestingThread(process);
        if (now && now == previous)
            slowest = std::max(slowest, *now - *std::exchange(atLastRest, now));
        previous = now;
    }
    spinUntil("Orv rests", [&] { return (previous = workDoneByRestingThread(process)).has_value(); });
    return std::max(slowest, *previous - *atLastRest);
}

TEST_F(Bench, Launcher)
{
    reportShowing("ctrl+alt+space", "Tool Launcher");
}

TEST_F(Bench, LauncherFrames)
{
    desktop.startCompositor();
    app.start();
    const auto frameAfter = [&](const QString& keys) {
        return slowestFrame(app.process().id(), [&] { desktop.press(keys); });
    };
    const auto reportFrames = [&](const QString& name, const QString& there, const QString& back) {
        const auto both = [&] {
            const double first = frameAfter(there);
            return std::max(first, frameAfter(back));
        };
        report({"Launcher frame: " + name, median(5, both)}, 16);
    };

    reportFrames("opening and closing", "ctrl+alt+space", "Escape");
    desktop.press("ctrl+alt+space");
    desktop.waitForWindow("Tool Launcher");
    frameAfter("Down Down");
    reportFrames("gliding", "Right", "Left");
    reportFrames("turning the page", "Down", "Up");
    frameAfter("ctrl+e");
    reportFrames("carrying, with the jiggle", "ctrl+Down", "ctrl+Up");
    desktop.press("Return");
    // Qt sweeps its pixmap cache half a minute after the first fade, which may fall into these seconds.
    report({"Launcher at rest: wake-ups in 5 s", double(idleWakeUps(5s)), ""}, 1);
}

} // namespace
} // namespace orv
