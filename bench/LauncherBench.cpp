#include "Bench.h"

namespace orv {
namespace {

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
