#include "Platform/PressBinding.h"

#include "Support/Testing.h"

namespace orv {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(PressBinding, NamesEachDesktopsOwnWayAndTheLaunchersCommand)
{
    const std::pair<const char*, const char*> cases[] = {
        {"sway", "bindsym --no-repeat Ctrl+Alt+space exec orv --press launcher"},
        {"labwc:wlroots", "<action name=\"Execute\" command=\"orv --press launcher\"/>"},
        {"Hyprland", "bind = CTRL ALT, space, exec, orv --press launcher"},
        {"ubuntu:GNOME", "Settings → Keyboard → Custom Shortcuts"},
        {"KDE", "System Settings → Shortcuts"},
        {"", "In your desktop's keyboard settings"},
        {"X-Cinnamon", "In your desktop's keyboard settings"},
    };
    for (const auto& [desktop, way] : cases) {
        EXPECT_THAT(howToBindPress(desktop).toStdString(),
                    AllOf(HasSubstr(way), HasSubstr("orv --press launcher"), HasSubstr("orv --help lists")))
            << desktop;
    }
}

} // namespace
} // namespace orv
