#include "Platform/Freedesktop/Fcitx5Rules.h"

#include "Support/Testing.h"

namespace orv::fcitx5 {
namespace {

/// As fcitx5 describes its input contexts: KWin's and sway's native windows come through the compositor without a
/// program's name in 5.0 and with their app id in 5.1, toolkits' over the bus, xterm through XIM; Orv's own panel is
/// one of them.
TEST(Fcitx5Rules, TheFocusedContextIsReadFromFcitx5sDescription)
{
    const struct {
        const char* debugInfo;
        std::optional<Context> focused;
    } cases[] = {
        {"Group [x11::10] has 0 InputContext(s)\n"
         "Group [wayland:] has 1 InputContext(s)\n"
         "  IC [0aa101e3cc864b919caf1be7a4b16922] program: frontend:wayland cap:d0052 focus:1\n"
         "Input Context without group\n",
         Context{.program = "", .frontend = "wayland"}},
        {"Group [x11::8] has 1 InputContext(s)\n"
         "  IC [85c1900c140e404b8b645b556e67cd16] program:orv frontend:dbus cap:16000800072 focus:0\n"
         "Group [wayland:] has 2 InputContext(s)\n"
         "  IC [be6d0737eb024031a27718dcd59e13e6] program:xfce4-terminal frontend:dbus cap:e001000012 focus:1\n"
         "  IC [4ab94bcd7caf4d74955f42a23283ceb2] program: frontend:ibus cap:52 focus:0\n",
         Context{.program = "xfce4-terminal", .frontend = "dbus"}},
        {"Group [wayland:] has 3 InputContext(s)\n"
         "  IC [d0358f19a3424514b30883cffe5b6b30] program:org.kde.konsole frontend:wayland cap:72 focus:0\n"
         "  IC [88c18bc37bf44f56afac76eed23b3aba] program:local.orv.Orv frontend:wayland cap:72 focus:1\n"
         "  IC [5bc2d37265c442868b5a267a0e9e7a99] program: frontend:wayland cap:72 focus:0\n"
         "Group [x11::0] has 0 InputContext(s)\n"
         "Input Context without group\n",
         Context{.program = "local.orv.Orv", .frontend = "wayland"}},
        {"Group [x11::3] has 1 InputContext(s)\n"
         "  IC [7e0c] program:orv frontend:dbus cap:16000800072 focus:1\n",
         Context{.program = "orv", .frontend = "dbus"}},
        {"Group [x11::3] has 2 InputContext(s)\n"
         "  IC [7e0c] program:orv frontend:dbus cap:16000800072 focus:0\n"
         "  IC [11ab] program:xterm frontend:xim cap:0 focus:0\n",
         std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.debugInfo);
        EXPECT_EQ(focusedContext(test.debugInfo), test.focused);
    }
}

TEST(Fcitx5Rules, OrvsContextsCountOnceItsProgramHasToldWhatItCanDo)
{
    const struct {
        const char* debugInfo;
        QStringList ready;
    } cases[] = {
        {"  IC [7e0c] program:orv frontend:dbus cap:16000800072 focus:1\n", {"7e0c"}},
        {"  IC [7e0c] program:orv frontend:dbus cap:0 focus:1\n", {}},
        {"Group [x11::3] has 3 InputContext(s)\n"
         "  IC [7e0c] program:orv frontend:dbus cap:72 focus:0\n"
         "  IC [11ab] program:xterm frontend:xim cap:72 focus:1\n"
         "  IC [88c1] program:local.orv.Orv frontend:wayland cap:72 focus:0\n",
         {"7e0c", "88c1"}},
        {"", {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.debugInfo);
        EXPECT_EQ(readyContexts(test.debugInfo, {"orv", "local.orv.Orv"}), test.ready);
    }
}

} // namespace
} // namespace orv::fcitx5
