#include "Base/BuildSettings.h"
#include "Support/EndToEnd.h"
#include "Support/UpdateFeed.h"

#include <unistd.h>

namespace orv {
namespace {

class Updates : public EndToEndTest {
protected:
    Updates()
    {
        app.installAt(desktop.home("it's $HOME \"and\" $(more)/orv"));
        app.environment = {{"ORV_UPDATE_FEED", feed.address()}, {"ORV_UPDATE_PUBLIC_KEY", feed.publicKey()}};
        installed = contentsOf(app.executable);
        newer = installed;
        newer.replace(BuildSettings::version().toUtf8() + '\0', newVersion.toUtf8() + '\0');
    }

    void switchAutomaticUpdatesOff()
    {
        writeFile(desktop.home(".config/Orv/Orv.conf"), "[General]\nupdater.automaticChecks=false\n");
    }

    void checkByHand()
    {
        desktop.press("ctrl+alt+comma");
        desktop.waitForWindow("Settings");
        app.click("Check for Updates…");
        desktop.waitForWindow("Software Update");
    }

    void dismiss()
    {
        desktop.press("Escape");
        desktop.waitForWindowToClose("Software Update");
    }

    UpdateFeed feed;
    /// The new release is this very program with another number in it.
    const QString newVersion = '9' + BuildSettings::version().mid(1);
    QByteArray installed;
    QByteArray newer;
};

TEST_F(Updates, InstallSilentlyAndAreAnnouncedAtTheNextStart)
{
    const Process& notifications = desktop.startNotifications();
    feed.publish(newVersion, newer);
    app.start();
    ASSERT_TRUE(app.logs("is installed"));
    EXPECT_TRUE(contentsOf(app.executable) == newer);
    EXPECT_TRUE(desktop.display().windows().isEmpty());

    app.restart();
    const QByteArray body = "updated to the latest version (" + newVersion.toUtf8() + ").";
    EXPECT_TRUE(eventually([&] { return notifications.output().contains(body); }));
    EXPECT_EQ(notifications.output().count("summary: 'Orv updated'"), 1);
}

TEST_F(Updates, AUsersCheckInstallsAndReopensAsOneWorkingInstance)
{
    switchAutomaticUpdatesOff();
    feed.publish(newVersion, newer);
    app.start();
    checkByHand();
    app.click("Install Update");
    app.click("Quit & Reopen");
    app.waitForRelaunch();

    checkByHand();
    EXPECT_TRUE(app.sees("Orv " + newVersion + " is the newest version."));
    const QList<XWindow> windows = desktop.display().windows();
    EXPECT_EQ(std::ranges::count(windows, "Settings", &XWindow::title), 1);
}

TEST_F(Updates, ThatCannotBeTrustedLeaveTheExecutableUntouched)
{
    switchAutomaticUpdatesOff();
    app.start();

    QJsonObject withoutSignature = feed.sign(newVersion, newer);
    withoutSignature.remove("signature");
    feed.server.answer(UpdateFeed::feedPath, CannedReply::json(withoutSignature));
    checkByHand();
    EXPECT_TRUE(app.sees("not properly signed"));
    dismiss();

    feed.publish("0.0.1", newer);
    checkByHand();
    EXPECT_TRUE(app.sees("You're up to date"));
    dismiss();

    feed.publish(newVersion, newer);
    feed.server.answerInTurn(UpdateFeed::executablePath,
                             {{.body = newer + "tampered"}, {.body = newer, .cutOff = true}});
    checkByHand();
    app.click("Install Update");
    EXPECT_TRUE(app.sees("does not match its signature"));
    app.click("Try Again");
    app.click("Install Update");
    feed.server.awaitRequest(UpdateFeed::executablePath, 1);
    EXPECT_TRUE(app.sees("Couldn't update Orv"));

    EXPECT_TRUE(contentsOf(app.executable) == installed);
    EXPECT_EQ(QFileInfo(app.executable).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"orv"});
}

TEST_F(Updates, SettingsSayWhatThisBuildDoesWithNewVersions)
{
    switchAutomaticUpdatesOff();
    app.start();
    desktop.press("ctrl+alt+comma");
    desktop.waitForWindow("Settings");
    EXPECT_TRUE(app.sees(Named("Automatic updates").role("check box").exactly()));
    EXPECT_TRUE(app.sees("New versions download and install quietly"));
}

TEST_F(Updates, OfACopyThatOrvMayNotReplaceAreOnlyToldOf)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "Root may replace any copy.";
    switchAutomaticUpdatesOff();
    const QString folder = QFileInfo(app.executable).path();
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    app.start();
    desktop.press("ctrl+alt+comma");
    EXPECT_TRUE(app.sees(Named("Automatic update checks").role("check box").exactly()));
    EXPECT_TRUE(app.sees("tells you when there is one; this copy is updated the way it was installed"));
    EXPECT_TRUE(app.doesNotSee("install quietly"));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

TEST_F(Updates, WithoutAFeedNothingPromisesOrOffersThem)
{
    app.environment.clear();
    app.start();
    desktop.press("ctrl+alt+comma");
    desktop.waitForWindow("Settings");
    EXPECT_TRUE(app.sees("This build has no update feed, so it never looks for new versions"));
    EXPECT_TRUE(app.doesNotSee("Automatic updates"));
    EXPECT_TRUE(app.doesNotSee("Check for Updates…"));

    desktop.press("ctrl+alt+t");
    app.click("Version " + BuildSettings::version());
    EXPECT_TRUE(app.sees(Named("Close").in("Orv")));
    EXPECT_TRUE(app.doesNotSee("Check for Updates…"));
}

} // namespace
} // namespace orv
