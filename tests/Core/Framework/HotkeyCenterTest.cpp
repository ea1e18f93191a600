#include "Core/Framework/HotkeyCenter.h"

#include "Core/Panels/HotkeyRecorder.h"

#include "Support/Fakes.h"
#include "Support/TestTool.h"
#include "Support/Testing.h"

namespace orv {
namespace {

TEST(Hotkey, ShowsItsModifiersInOneOrder)
{
    EXPECT_EQ((Hotkey{40, 0x1800}.display()), "Ctrl+Alt+K");
    EXPECT_EQ((Hotkey{0, 0x1B00}.display()), "Ctrl+Alt+Shift+Super+A");
    EXPECT_EQ((Hotkey{10, 0x1800}.display()), "Ctrl+Alt+key10");
    EXPECT_EQ(Hotkey::controlAlt("↩"), (Hotkey{36, 0x1800}));
}

struct HotkeyCenterTest : testing::Test {
    QTemporaryDir folder;
    SettingsStore store{folder.filePath("settings.json")};
    ToolRegistry registry{store};
    FakeShortcuts shortcuts;
    HotkeyCenter center{store, registry, shortcuts};
    TestTool a{{.id = "a", .name = "Alpha", .defaultHotkey = Hotkey::controlAlt("A")}};
    TestTool b{{.id = "b", .name = "Bravo", .defaultHotkey = Hotkey::controlAlt("B")}};

    void start()
    {
        registry.bootstrap({&a, &b});
        center.bootstrap();
        center.registerAction(
            {.id = "launcher", .description = "Tool Launcher", .hotkey = Hotkey::controlAlt("Space"), .run = [] {}});
    }
};

TEST_F(HotkeyCenterTest, DoesNotGiveBackADefaultThatAnotherToolHolds)
{
    store.set(&AppSettings::hotkeys, {{"b", Hotkey::controlAlt("A")}});
    start();

    EXPECT_FALSE(center.binding("a"));
    EXPECT_EQ(shortcuts.bound.value("b"), Hotkey::controlAlt("A").chord());
}

TEST_F(HotkeyCenterTest, PausesEveryShortcutAndResumesTheApplicationsAndTheEnabledTools)
{
    start();
    registry.setEnabled(false, "b");
    EXPECT_EQ(shortcuts.bound.keys(), (QStringList{"a", "launcher"}));
    EXPECT_FALSE(center.handlePress("b"));
    EXPECT_EQ(center.conflictingToolID(Hotkey::controlAlt("B"), "a"), "b");

    QList<Tool*> summoned;
    QObject::connect(&center, &HotkeyCenter::toolPressed, [&](Tool* tool) { summoned.append(tool); });
    int launches = 0;
    center.registerAction({.id = "launcher", .hotkey = Hotkey::controlAlt("Space"), .run = [&] { ++launches; }});
    center.pauseAll();
    // So that the recorder can take any combination, Ctrl+Alt+Space included.
    EXPECT_TRUE(shortcuts.bound.isEmpty());
    // As the desktop's own binding of `orv --press` would.
    EXPECT_FALSE(center.handlePress("a"));
    EXPECT_FALSE(center.handlePress("launcher"));
    EXPECT_TRUE(summoned.isEmpty());
    EXPECT_EQ(launches, 0);
    center.resumeAll();
    EXPECT_EQ(shortcuts.bound.keys(), (QStringList{"a", "launcher"}));
    EXPECT_TRUE(center.handlePress("a"));
    EXPECT_EQ(summoned, QList<Tool*>{&a});
    EXPECT_TRUE(center.handlePress("launcher"));
    EXPECT_EQ(launches, 1);

    registry.setEnabled(true, "b");
    center.setHotkey(std::nullopt, "a");
    EXPECT_EQ(shortcuts.bound.keys(), (QStringList{"b", "launcher"}));
}

TEST_F(HotkeyCenterTest, KeepsARefusedShortcutAndTriesItAgain)
{
    shortcuts.takenByOthers = {*Hotkey::controlAlt("A").chord()};
    testing::internal::CaptureStderr();
    start();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "The desktop refused the shortcut Ctrl+Alt+A for a.\n");
    EXPECT_TRUE(center.isRefused("a"));
    EXPECT_TRUE(center.binding("a"));

    shortcuts.takenByOthers.clear();
    center.resumeAll();
    EXPECT_FALSE(center.isRefused("a"));
    EXPECT_TRUE(shortcuts.bound.contains("a"));
}

TEST_F(HotkeyCenterTest, KeepsAnApplicationShortcutRecordedForAToolAndSaysThatItOpensTheApplicationsWindow)
{
    store.set(&AppSettings::hotkeys, {{"a", Hotkey::controlAlt("Space")}});
    start();
    center.registerAction(
        {.id = "settings", .description = "Settings", .hotkey = Hotkey::controlAlt(","), .run = [] {}});
    // Stored before the launcher's shortcut was claimed: the launcher still gets it, the tool never.
    EXPECT_EQ(shortcuts.bound.keys(), (QStringList{"b", "launcher", "settings"}));
    FakeWorkspace workspace;
    EXPECT_EQ(HotkeyRecorder("a", center, registry, workspace).message(), "Opens Orv's Tool Launcher, not Alpha");

    HotkeyRecorder recorder("b", center, registry, workspace);
    const auto press = [&](Qt::Key key, quint32 evdevCode) {
        recorder.startRecording();
        recorder.record(QKeyEvent(QEvent::KeyPress, key, Qt::ControlModifier | Qt::AltModifier, evdevCode + 8, 0, 0));
    };
    press(Qt::Key_Comma, 51);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(center.binding("b"), Hotkey::controlAlt(","));
    EXPECT_EQ(recorder.message(), "Opens Orv's Settings, not Bravo");
    EXPECT_FALSE(center.isRefused("b"));
    EXPECT_EQ(shortcuts.bound.keys(), (QStringList{"launcher", "settings"}));
    EXPECT_TRUE(workspace.sounds.isEmpty());

    press(Qt::Key_B, 48);
    EXPECT_EQ(recorder.message(), "");
    EXPECT_EQ(shortcuts.bound.value("b"), Hotkey::controlAlt("B").chord());
}

} // namespace
} // namespace orv
