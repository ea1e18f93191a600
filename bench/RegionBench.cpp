#include "Bench.h"

namespace orv {
namespace {

TEST_F(Bench, RegionOverlay)
{
    // Its daemon keeps it warm, as a user who takes screenshots with it has it.
    const Process daemon(desktop.sandbox(), {"flameshot"}, desktop.environment);
    const auto flameshot = [this] {
        std::optional<Process> gui;
        const double time = timeToFirstPixel([&] {
            gui.emplace(desktop.sandbox(), QStringList{"flameshot", "gui"}, desktop.environment);
        });
        desktop.press("Escape");
        EXPECT_EQ(gui->wait(), 0);
        return time;
    };
    std::ignore = flameshot();
    const Figure baseline{"flameshot gui", median(9, flameshot)};

    app.start();
    report({"Hot key to the region overlay", median(9, [this] { return timeToShow("ctrl+alt+i", "Select a Region"); })},
           baseline, 0.35);
}

} // namespace
} // namespace orv
