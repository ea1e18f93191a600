#include "Support/EndToEnd.h"

#include <QDir>
#include <QJsonArray>

namespace orv {
namespace {

struct Settings : EndToEndTest {
    void open(const QString& tab)
    {
        desktop.press("ctrl+alt+comma");
        desktop.waitForWindow("Settings");
        app.click(Named(tab).role("push button").exactly());
    }

    void startRecording(const QString& buttonTitle)
    {
        app.click(Named(buttonTitle).role("push button").exactly());
        app.find("Press shortcut…");
    }
};

TEST_F(Settings, ARecordedShortcutWorksAtOnceAndAfterARestart)
{
    app.start();
    open("Tools");
    startRecording("Ctrl+Alt+↩");
    desktop.press("j");
    EXPECT_TRUE(app.sees("Add a modifier"));
    desktop.press("ctrl+alt+u");
    EXPECT_TRUE(app.sees("Already used by Image to URL"));
    desktop.press("ctrl+shift+j");
    EXPECT_TRUE(app.sees(Named("Ctrl+Shift+J").role("push button").exactly()));

    desktop.press("ctrl+shift+j");
    desktop.waitForWindow("Frequent CLIs");
    app.restart();
    desktop.press("ctrl+shift+j");
    desktop.waitForWindow("Frequent CLIs");
}

TEST_F(Settings, TheLaunchersShortcutCanBeRecordedForATool)
{
    app.start();
    open("Tools");
    startRecording("Ctrl+Alt+↩");
    desktop.press("ctrl+alt+space");
    EXPECT_TRUE(app.sees(Named("Ctrl+Alt+Space").role("push button").exactly()));
    EXPECT_FALSE(desktop.window("Tool Launcher"));
    const QJsonObject hotkeys = app.stored("settings.json")["hotkeys"].toObject();
    EXPECT_EQ(hotkeys["frequent-clis"].toObject()["keyCode"].toInt(), 49);
    // It is kept, but the launcher keeps its shortcut, and the page says so rather than blame another program.
    EXPECT_TRUE(app.sees("Opens Orv's Tool Launcher, not Frequent CLIs"));
    EXPECT_TRUE(app.doesNotSee("Already used by another application"));
    desktop.press("ctrl+alt+space");
    desktop.waitForWindow("Tool Launcher");
}

TEST_F(Settings, ClosingTheWindowWhileRecordingBringsTheShortcutsBack)
{
    app.start();
    open("Tools");
    startRecording("Ctrl+Alt+↩");
    desktop.closeWindow("Settings");
    desktop.waitForWindowToClose("Settings");
    EXPECT_EQ(app.runAgain({"--press", "nothing"})->wait(), 1); // Its answer shows that Orv has caught up.

    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
}

TEST_F(Settings, SaysWhenAnotherApplicationHoldsTheShortcut)
{
    // An Orv with a data folder of its own is as foreign as any other program.
    OrvApp other(desktop);
    other.environment.insert("XDG_DATA_HOME", desktop.home("other"));
    writeFile(desktop.home("other/Orv/settings.json"), QJsonDocument(other.settings).toJson());
    other.isAccessible = false;
    other.start();
    app.start();

    EXPECT_TRUE(app.logs("The desktop refused the shortcut Ctrl+Alt+↩ for frequent-clis."));
    app.runAgain({"--press", "tools"});
    desktop.waitForWindow("Settings");
    EXPECT_TRUE(app.sees("Already used by another application"));
}

TEST_F(Settings, LaunchAtLoginShowsTheTrueStateOfTheAutostartEntry)
{
    const QDir autostart(desktop.home(".config/autostart"));
    const Named toggle = Named("Launch at login").role("check box");
    writeFile(autostart.path(), "a file in the folder's place");
    app.start();
    open("General");

    app.click(toggle);
    EXPECT_TRUE(app.logs("Launch at login could not be changed"));
    EXPECT_FALSE(app.find(toggle).isChecked);

    QFile::remove(autostart.path());
    app.click(toggle);
    EXPECT_TRUE(app.sees(toggle, &SeenElement::isChecked));
    EXPECT_TRUE(
        contentsOf(autostart.entryInfoList({"*.desktop"}).value(0).filePath()).contains(app.executable.toUtf8()));

    app.click(toggle);
    EXPECT_TRUE(eventually([&] { return QDir(autostart.path()).isEmpty(); }));
}

TEST_F(Settings, PreferencesAndTheLaunchersOrderAreSavedAsTheyChange)
{
    app.start();
    open("Notifications");
    app.click(Named("Toasts stay for").role("slider"));
    EXPECT_TRUE(app.sees(Named("Toasts stay for").role("slider"), &SeenElement::isFocused));
    desktop.press("End");
    EXPECT_TRUE(eventually([&] { return app.stored("app-settings.json")["toastDuration"] == 60; }));
    desktop.press("Left");
    EXPECT_TRUE(eventually([&] { return app.stored("app-settings.json")["toastDuration"] == 59; }));

    open("Launcher");
    desktop.drag(app.locate("Frequent CLIs"), app.locate("Image to URL"));
    EXPECT_TRUE(
        eventually([&] { return app.stored("settings.json")["toolOrder"].toArray().at(1) == "frequent-clis"; }));
    app.click("Pin to the front of the grid");
    EXPECT_TRUE(
        eventually([&] { return app.stored("settings.json")["pinnedTools"].toArray() == QJsonArray{"uplink"}; }));
}

TEST_F(Settings, HelpAndAboutOfferOnlyTheAddressesThatAreSet)
{
    desktop.installCommand("xdg-open", "echo \"$1\" >> \"$HOME/opened\"");
    app.start();
    open("Tools");
    app.click(Named("Version ").role("push button"));
    EXPECT_TRUE(app.sees(Named("Close").in("Orv")));
    EXPECT_TRUE(app.doesNotSee("Visit"));
    EXPECT_TRUE(app.doesNotSee("Get Help"));
    desktop.press("Escape");

    app.environment.insert("ORV_COMMUNITY_URL", "https://community.example/orv");
    app.restart();
    open("Tools");
    app.click("Get Help");
    desktop.waitForWindow("Get Help");
    EXPECT_TRUE(app.doesNotSee("Talk to Olvek"));
    desktop.press("Return");
    EXPECT_TRUE(eventually([&] { return contentsOf(desktop.home("opened")) == "https://community.example/orv\n"; }));
}

} // namespace
} // namespace orv
