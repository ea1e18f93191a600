#include "Support/Desktop/InputMethod.h"
#include "Support/Desktop/Probe.h"
#include "Support/EndToEnd.h"

namespace orv {
namespace {

const QString command = R"(printf "%s\n" Äé→中😀 Привет ~/a|b && x=$(y) # zy)";

struct UserEngine {
    const char* name;
    const char* engine;
    const char* proof; ///< What "ni" and a blank make in the terminal under it.
};

struct TypingUnderAnInputMethod : EndToEndTest, testing::WithParamInterface<UserEngine> {};

TEST_P(TypingUnderAnInputMethod, TheExactTextArrivesAndTheEngineIsAsTheUserLeftIt)
{
    if (!InputMethod::isInstalled())
        GTEST_SKIP() << "fcitx5 with Pinyin is not installed.";
    const UserEngine& user = GetParam();
    InputMethod fcitx(desktop, InputMethod::Use::PerWindow);
    Terminal terminal(desktop);
    fcitx.switchTo("xterm", user.engine);
    desktop.type("ni ");
    ASSERT_TRUE(terminal.receives(user.proof));

    app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
    app.start();
    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("g r e e Return");

    EXPECT_TRUE(terminal.receives(user.proof + command + '\n'));
    EXPECT_TRUE(fcitx.gives("xterm", user.engine));
    desktop.type("ni ");
    EXPECT_TRUE(terminal.receives(user.proof + command + '\n' + user.proof));
}

const UserEngine engines[] = {
    {.name = "PinyinOn", .engine = "pinyin", .proof = "你"},
    {.name = "PinyinOff", .engine = "keyboard-us", .proof = "ni "},
};
INSTANTIATE_TEST_SUITE_P(Fcitx5, TypingUnderAnInputMethod, testing::ValuesIn(engines),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace orv
