#include "Support/EndToEnd.h"

namespace orv {
namespace {

const Named consent = Named("my data being sent to Olvek's servers as described").role("check box");

class FirstRun : public EndToEndTest {
protected:
    using EndToEndTest::EndToEndTest;

    /// Start-up has opened its windows by the time that it answers.
    void expectNoWindow()
    {
        app.runAgain();
        EXPECT_TRUE(app.sees("Setup Assistant…"));
        EXPECT_FALSE(desktop.window("Welcome"));
    }
};

TEST_F(FirstRun, WalksANewUserThroughEveryPage)
{
    desktop.installCommand("xdg-open", "echo \"$1\" >\"$HOME/opened\"");
    app.environment["ORV_SITE_URL"] = "https://orv.example/";
    app.settings = {};
    app.start();
    desktop.waitForWindow("Welcome");
    ASSERT_TRUE(app.sees("Kavo Coding Tools"));

    desktop.press("Return");
    ASSERT_TRUE(app.sees("Agree & Continue", std::not_fn(&SeenElement::isEnabled)));
    desktop.press("Return");
    app.click("Read the full Privacy Policy");
    EXPECT_TRUE(eventually([&] { return contentsOf(desktop.home("opened")) == "https://orv.example/privacy/\n"; }));
    EXPECT_FALSE(app.stored("settings.json").contains("onboardingReachedPermissions"));

    desktop.press("Tab Tab space"); // To the link, then the box.
    ASSERT_TRUE(app.sees(consent, &SeenElement::isChecked));
    desktop.press("Return");
    ASSERT_TRUE(app.sees("All set — every permission granted"));

    app.restart();
    desktop.waitForWindow("Welcome");
    ASSERT_TRUE(app.sees("All set — every permission granted"));
    app.click("Back");
    ASSERT_TRUE(app.sees(consent, &SeenElement::isChecked));
    app.click("Agree & Continue");
    ASSERT_TRUE(app.sees("All set — every permission granted"));
    desktop.press("Return");

    app.click("Launch at login (recommended)");
    app.click("Start Using It");
    desktop.waitForWindowToClose("Welcome");
    EXPECT_TRUE(app.sees("Show all your tools"));
    const QFileInfoList entries = QDir(desktop.home(".config/autostart")).entryInfoList(QDir::Files);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(contentsOf(entries[0].filePath()).contains(app.executable.toUtf8()));

    app.restart();
    expectNoWindow();
}

TEST_F(FirstRun, TheSetupAssistantStartsOverInOneWindow)
{
    writeFile(desktop.home(".config/autostart"), "a file where the folder should be");
    app.settings = {{"hotkeys", QJsonObject()},
                    {"disabledTools", QJsonArray()},
                    {"privacyAccepted", true},
                    {"onboardingReachedPermissions", true}};
    app.start();
    app.click("Continue");
    app.click("Launch at login (recommended)");
    ASSERT_TRUE(app.logs("Launch at login could not be changed"));
    EXPECT_TRUE(app.sees("Launch at login (recommended)", std::not_fn(&SeenElement::isChecked)));

    app.runAgain();
    app.click("Setup Assistant…");
    EXPECT_TRUE(app.sees("Kavo Coding Tools"));
    EXPECT_TRUE(app.doesNotSee("You're all set"));
    desktop.press("Return");
    // Without a web site there is no policy to read, and the page says that it is all there is.
    EXPECT_TRUE(app.sees("This build names no web site with a longer policy"));
    EXPECT_TRUE(app.doesNotSee("Privacy Policy"));

    desktop.closeWindow("Welcome");
    app.quit();
    EXPECT_FALSE(app.stored("settings.json").contains("onboardingCompleted"));
}

class FirstRunWithoutCapture : public FirstRun {
protected:
    FirstRunWithoutCapture()
        : FirstRun({.depth = 15})
    {
    }
};

TEST_F(FirstRunWithoutCapture, QuitAndReopenComesBackAtThePermissions)
{
    app.settings["onboardingCompleted"] = false;
    app.installAt(desktop.home("my $HOME apps/orv"));
    app.start();
    desktop.waitForWindow("Welcome");
    desktop.press("ctrl+alt+comma");
    app.click("Permissions…");
    desktop.waitForWindow("Permissions");

    QFile::rename(app.executable, desktop.home("elsewhere"));
    app.click("Quit & Reopen");
    EXPECT_TRUE(app.sees("Couldn't reopen Orv"));

    QFile::rename(desktop.home("elsewhere"), app.executable);
    app.click("Quit & Reopen");
    app.waitForRelaunch();
    EXPECT_TRUE(app.sees(Named("1 of 2 granted").in("Welcome")));
    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
}

class FirstRunWithoutXTest : public FirstRun {
protected:
    FirstRunWithoutXTest()
        : FirstRun({.hasXTest = false})
    {
    }
};

TEST_F(FirstRunWithoutXTest, SaysWhatIsMissingAndDoesNotNag)
{
    app.settings["onboardingCompleted"] = false;
    app.settings["onboardingReachedPermissions"] = true;
    app.start();
    ASSERT_TRUE(app.sees("1 of 2 granted"));
    EXPECT_TRUE(app.doesNotSee("Quit & Reopen"));

    app.activate("Grant…");
    EXPECT_TRUE(app.sees("lacks the XTEST extension"));

    app.activate("Continue");
    app.activate("Start Using It");
    desktop.waitForWindowToClose("Welcome");
    app.restart();
    expectNoWindow();
}

} // namespace
} // namespace orv
