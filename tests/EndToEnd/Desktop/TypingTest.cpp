#include "Support/Desktop/Probe.h"
#include "Support/EndToEnd.h"

namespace orv {
namespace {

const QString command = "echo \"é→中😀\" && cd ~/Zy";

struct Condition {
    const char* name;
    const char* layout = "us";
    const char* lockKey = ""; ///< Pressed once beforehand.
    const char* heldKeys = nullptr; ///< Held from before the choice until the text has arrived.
    QStringList windowManager{"openbox"};
};

struct Typing : EndToEndTest, testing::WithParamInterface<Condition> {
    Typing()
        : EndToEndTest({.windowManager = GetParam().windowManager})
    {
    }

    QByteArray keymap() { return desktop.run({"xkbcomp", "-xkb", desktop.environment.value("DISPLAY"), "-"}); }
};

TEST_P(Typing, ASavedCommandArrivesExactlyAndLeavesNoTrace)
{
    const Condition& condition = GetParam();
    const bool isLatin = condition.layout != QString("ru");
    desktop.press("shift"); // From now on the server reports the keymap of the test's keyboard.
    desktop.run({"setxkbmap", condition.layout});
    desktop.press(condition.lockKey);
    desktop.setClipboard("kept");
    const QByteArray keymapBefore = keymap();

    Terminal terminal(desktop);
    app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
    app.start();
    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press(isLatin ? "g r e e" : "Down");
    if (condition.heldKeys)
        desktop.hold(condition.heldKeys);
    else
        desktop.press("Return");

    ASSERT_TRUE(terminal.receives(command + '\n'));
    EXPECT_TRUE(eventually([&] { return keymap() == keymapBefore; }));
    EXPECT_EQ(desktop.clipboard(), "kept");

    // No modifier is left down, and Caps Lock is as it was.
    desktop.press("a");
    const QString letter = !isLatin ? "ф" : condition.lockKey == QString("Caps_Lock") ? "A" : "a";
    EXPECT_TRUE(terminal.receives(command + '\n' + letter));
}

const Condition conditions[] = {
    {.name = "US"},
    {.name = "German", .layout = "de", .lockKey = "Num_Lock"},
    {.name = "Russian", .layout = "ru"},
    {.name = "CapsLock", .lockKey = "Caps_Lock"},
    {.name = "KeysNeverReleased", .heldKeys = "ctrl+Return"},
    {.name = "NoWindowManager", .windowManager = {}},
};
INSTANTIATE_TEST_SUITE_P(Keyboards, Typing, testing::ValuesIn(conditions),
                         [](const auto& test) { return test.param.name; });

using HotKeys = EndToEndTest;

TEST_F(HotKeys, AHeldOneActsOnceAndDoesNotCloseThePanel)
{
    Terminal terminal(desktop);
    app.start();

    desktop.hold("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    // Repeats begin after two seconds; each would toggle the panel.
    EXPECT_FALSE(eventually([this] { return !desktop.window("Frequent CLIs"); }, 3s));
    desktop.release("ctrl+alt+Return");

    desktop.press("Escape");
    terminal.waitForFocus();
    desktop.type("x");
    EXPECT_TRUE(terminal.receives("x"));
}

TEST_F(HotKeys, OneThatAnotherProgramHoldsIsReportedAndPressStillWorks)
{
    app.start();
    OrvApp second(desktop);
    second.environment.insert("XDG_DATA_HOME", desktop.home("second"));
    writeFile(desktop.home("second/Orv/settings.json"), QJsonDocument(app.settings).toJson());
    second.launch();
    ASSERT_TRUE(second.logs("The desktop refused the shortcut Ctrl+Alt+"));

    EXPECT_EQ(second.runAgain({"--press", "frequent-clis"})->wait(), 0);
    EXPECT_EQ(desktop.waitForWindow("Frequent CLIs").process, second.process().id());
}

TEST_F(HotKeys, PressFailsClearly)
{
    const auto complaint = [this](const QString& id) {
        const auto press = app.runAgain({"--press", id});
        EXPECT_EQ(press->wait(), 1);
        return press->errors();
    };
    EXPECT_EQ(complaint("settings"), "orv: Orv is not running.\n");

    app.settings["disabledTools"] = QJsonArray{"frequent-clis"};
    app.start();
    EXPECT_EQ(complaint("frequent-clis"), "orv: Frequent CLIs is switched off.\n");
    EXPECT_TRUE(complaint("nonsense").contains("“nonsense”"));

    app.kill();
    EXPECT_EQ(complaint("settings"), "orv: Orv is not running.\n");
    app.start();
    EXPECT_EQ(app.runAgain({"--press", "settings"})->wait(), 0);
    desktop.waitForWindow("Settings");
}

} // namespace
} // namespace orv
