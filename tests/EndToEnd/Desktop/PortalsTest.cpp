#include "Support/Desktop/Probe.h"
#include "Support/Desktop/StandInPortal.h"
#include "Support/EndToEnd.h"
#include "Support/StandInService.h"

namespace orv {
namespace {

using Answer = StandInPortal::Answer;

struct Portals : EndToEndTest {
    StandInPortal portal{desktop};
    Terminal terminal{desktop};

    void startWith(const QString& command)
    {
        app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
        app.start();
        waitUntil("the shortcuts are bound", [this] { return !portal.shortcuts.isEmpty(); });
    }

    void chooseTheCommand()
    {
        portal.pressShortcut("CTRL+ALT+Return");
        desktop.waitForWindow("Frequent CLIs");
        desktop.press("Down Return");
    }
};

TEST_F(Portals, ConsentIsGrantedOnceAndPlainTextIsTyped)
{
    portal.versions["RemoteDesktop"] = 2;
    desktop.startKeyring();
    startWith("git commit -m \"Done\"");
    EXPECT_TRUE(app.sees("0 of 2 granted"));
    app.click("Grant…");
    EXPECT_TRUE(app.sees("1 of 2 granted"));
    waitUntil("the token is kept", [this] {
        return desktop.run({"secret-tool", "search", "account", "remote-desktop-consent"}).contains("remembered");
    });

    portal.shortcuts.clear();
    app.restart();
    terminal.focus();
    chooseTheCommand();
    EXPECT_TRUE(terminal.receives("git commit -m \"Done\"\n"));
    EXPECT_EQ(portal.receivedRestoreToken, "remembered");
    EXPECT_EQ(desktop.display().ownerOf("CLIPBOARD"), 0U);
}

/// Until the portal remembers the consent, Orv shows its welcome at each start, to which GNOME and KWin give the
/// keyboard once a palette closes.
TEST_F(Portals, NothingIsTypedIntoTheWelcomeThatHasTheKeyboard)
{
    portal.versions["RemoteDesktop"] = 2;
    startWith("git status");
    EXPECT_TRUE(app.sees("0 of 2 granted"));
    desktop.focusWindow("Welcome");
    chooseTheCommand();
    desktop.waitForWindowToClose("Frequent CLIs");
    desktop.waitForWindow("Welcome");

    EXPECT_TRUE(app.sees("Couldn't type the command — copied it instead"));
    EXPECT_TRUE(desktop.clipboardHolds("git status"));
    EXPECT_FALSE(std::ranges::any_of(portal.calls, [](const QString& call) {
        return call.startsWith("NotifyKeyboard");
    })) << portal.calls.join(' ').toStdString();
    EXPECT_EQ(terminal.received(), "");
}

TEST_F(Portals, OtherTextIsPastedAndTheClipboardPutBack)
{
    desktop.setClipboard("a picture", "image/png");
    startWith("echo \"é→中😀\"");
    chooseTheCommand();

    EXPECT_TRUE(terminal.receives("echo \"é→中😀\"\n"));
    EXPECT_TRUE(desktop.clipboardHolds("a picture", "image/png"));
}

TEST_F(Portals, TextIsPastedUnderCapsLockAndConsentIsAskedAgainOnceRevoked)
{
    desktop.press("Caps_Lock");
    startWith("cd Orv");
    chooseTheCommand();
    EXPECT_TRUE(terminal.receives("cd Orv\n"));

    portal.revokeKeyboard();
    portal.answer = Answer::Refuse;
    chooseTheCommand();
    EXPECT_TRUE(app.sees("The desktop did not allow it."));
    EXPECT_TRUE(desktop.clipboardHolds("cd Orv"));
    EXPECT_EQ(terminal.received(), "cd Orv\n");
}

TEST_F(Portals, AQuestionThatNobodyAnswersIsWithdrawnAndTheTextCopied)
{
    startWith("ls");
    portal.answer = Answer::Never;
    chooseTheCommand();

    ASSERT_TRUE(eventually([this] { return portal.calls.contains("Close"); }, 90s));
    EXPECT_TRUE(desktop.clipboardHolds("ls"));
    EXPECT_EQ(terminal.received(), "");
}

TEST_F(Portals, WithoutAnyTheUserIsToldWhatToDo)
{
    portal.versions.clear();
    app.seed("FrequentCLIs/commands.json", commandsEndingWith("ls"));
    app.start();
    EXPECT_TRUE(app.logs("orv --press <id>"));

    app.runAgain({"--press", "frequent-clis"});
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("Down Return");
    EXPECT_TRUE(app.sees("Orv cannot press keys"));
    EXPECT_TRUE(desktop.clipboardHolds("ls"));
}

TEST_F(Portals, ARegionIsCutFromTheScreenshotWhoseFileIsDeleted)
{
    const QImage wallpaper = testPattern(desktop.display().bounds().size());
    desktop.setWallpaper(wallpaper);
    StandInService server;
    app.environment.insert(server.settings());
    app.seed("Uplink/settings.json", R"({"source":"liveSelection"})");
    startWith("ls");
    const auto dragARegion = [this] {
        portal.pressShortcut("CTRL+ALT+u");
        waitUntil("the overlay is up", [this] { return desktop.window("Select a Region").has_value(); });
        desktop.drag({800, 500}, {1100, 700});
    };

    dragARegion();
    EXPECT_EQ(QImage::fromData(server.awaitRequest("/v1/images").part("file").data),
              wallpaper.copy(800, 500, 300, 200));
    EXPECT_FALSE(QFile::exists(portal.lastScreenshot));

    portal.answer = Answer::Refuse;
    dragARegion();
    EXPECT_TRUE(app.sees("Screen Recording permission needed"));
    EXPECT_EQ(server.requests("/v1/images").size(), 1);
}

} // namespace
} // namespace orv
