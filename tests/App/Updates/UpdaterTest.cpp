#include "App/Updates/Updater.h"

#include "Core/Service/Loader.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"
#include "Support/UpdateFeed.h"

#include <QSettings>

namespace orv {
namespace {

using State = Updater::State;

QByteArray program(const QByteArray& version)
{
    return "#!/bin/sh\necho Orv " + version + '\n';
}

class UpdaterTest : public testing::Test {
protected:
    UpdaterTest()
    {
        writeFile(executable, program("1.9.0"));
        QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    Updater make() { return {setup, defaults, loader, workspace}; }
    [[nodiscard]] qsizetype downloads() const { return feed.server.requests(UpdateFeed::executablePath).size(); }

    void expectUntouched() const
    {
        EXPECT_EQ(contentsOf(executable), program("1.9.0"));
        EXPECT_EQ(QDir(folder.filePath("bin")).entryList(QDir::Files | QDir::Hidden), QStringList{"orv"});
    }

    QTemporaryDir folder;
    const QString executable = folder.filePath("bin/orv");
    UpdateFeed feed;
    Updater::Setup setup{"1.9.0", feed.address(), feed.publicKey(), {executable}, 0ms};
    QSettings defaults{folder.filePath("defaults.ini"), QSettings::IniFormat};
    Loader loader;
    FakeWorkspace workspace;
};

TEST_F(UpdaterTest, AUsersCheckAsksBeforeItInstallsAndInstallsOnce)
{
    feed.publish("1.10.0", program("1.10.0"));
    Updater updater = make();

    await(updater.check());
    EXPECT_EQ(updater.state(), State::Available);
    EXPECT_EQ(downloads(), 0);

    await(updater.install());
    EXPECT_EQ(contentsOf(executable), program("1.10.0"));
    EXPECT_TRUE(QFileInfo(executable).isExecutable());

    await(updater.check());
    await(updater.install());
    EXPECT_EQ(updater.state(), State::Installed);
    EXPECT_EQ(updater.newVersion(), "1.10.0");
    EXPECT_EQ(downloads(), 1);
}

TEST_F(UpdaterTest, TakesOnlyANewerVersion)
{
    for (const char* version : {"1.9.0", "1.9", "1.9.0.0", "1.8.12"}) {
        feed.publish(version, program(version));
        Updater updater = make();
        await(updater.check());
        EXPECT_EQ(updater.state(), State::UpToDate) << version;
    }
}

TEST_F(UpdaterTest, DownloadsNothingForAFeedThatIsNotItsDistributors)
{
    const auto changed = [this](const char* key, const QJsonValue& value) {
        QJsonObject altered = feed.sign("2.0.0", program("2.0.0"));
        altered[key] = value;
        return CannedReply::json(altered);
    };
    const std::pair<CannedReply, const char*> cases[] = {
        {changed("signature", QJsonValue::Null), "not properly signed"},
        {changed("signature", "AAAA"), "not properly signed"},
        {changed("version", "3.0.0"), "not properly signed"},
        {changed("sha256", QString(64, '0')), "not properly signed"},
        {CannedReply::json(UpdateFeed().sign("2.0.0", program("2.0.0"))), "not properly signed"},
        {{.body = "<html>"}, "could not be read"},
        {{.status = 503}, "503"},
    };
    for (const auto& [reply, complaint] : cases) {
        feed.server.answer(UpdateFeed::feedPath, reply);
        Updater updater = make();
        await(updater.check());
        await(updater.install());
        EXPECT_EQ(updater.state(), State::Failed);
        EXPECT_THAT(updater.failure().toStdString(), testing::HasSubstr(complaint));
    }
    EXPECT_EQ(downloads(), 0);
}

TEST_F(UpdaterTest, NeverRunsADownloadThatWasNotSigned)
{
    feed.publish("2.0.0", program("2.0.0"));
    feed.server.answer(UpdateFeed::executablePath,
                       {.body = program("2.0.0") + "touch " + folder.filePath("ran").toUtf8()});
    Updater updater = make();
    await(updater.check());
    await(updater.install());

    EXPECT_EQ(updater.failure(), "The download does not match its signature.");
    EXPECT_FALSE(QFile::exists(folder.filePath("ran")));
    expectUntouched();
}

TEST_F(UpdaterTest, KeepsTheOldVersionWhenTheNewOneCannotRunHere)
{
    for (const QByteArray& broken : {QByteArray("\177ELF for another processor"), program("1.0.0")}) {
        feed.publish("2.0.0", broken);
        Updater updater = make();
        await(updater.check());
        await(updater.install());
        EXPECT_EQ(updater.failure(), "The new version does not run on this system.");
        expectUntouched();
    }
}

TEST_F(UpdaterTest, OnlyMentionsANewVersionOfAPackagedExecutableAndOnlyOnce)
{
    feed.publish("2.0.0", program("2.0.0"));
    feed.server.answer(UpdateFeed::executablePath, {.status = 404}); // Whatever goes wrong, the system's file is safe.
    setup.installation = {"/usr/bin/env"};

    for (int day = 0; day < 2; ++day) {
        defaults.remove("updater.lastCheck");
        Updater updater = make();
        updater.start();
        ASSERT_TRUE(eventually([&] { return defaults.contains("updater.lastCheck"); }));
        EXPECT_EQ(updater.state(), State::AvailableElsewhere);
    }
    EXPECT_EQ(downloads(), 0);
    ASSERT_EQ(workspace.notifications.size(), 1);
    EXPECT_EQ(workspace.notifications[0].title, "Orv 2.0.0 is available");
}

TEST_F(UpdaterTest, ScheduledChecksFollowTheSwitchAndWaitADay)
{
    feed.publish("2.0.0", program("2.0.0"));
    const auto staysIdle = [this] {
        Updater updater = make();
        updater.start();
        await(delay(20ms)); // Fires after a check that is due would have.
        return updater.state() == State::Idle;
    };

    make().setChecksAutomatically(false);
    EXPECT_TRUE(staysIdle());

    Updater updater = make();
    updater.setChecksAutomatically(true);
    ASSERT_TRUE(eventually([&] { return defaults.contains("updater.lastCheck"); }));
    EXPECT_EQ(contentsOf(executable), program("2.0.0"));
    EXPECT_TRUE(workspace.notifications.isEmpty());
    EXPECT_TRUE(staysIdle());
}

TEST_F(UpdaterTest, ChecksNothingWithoutAKey)
{
    setup.publicKey.clear();
    Updater updater = make();
    await(updater.check());
    EXPECT_EQ(updater.state(), State::NotSetUp);
    EXPECT_TRUE(feed.server.requests().isEmpty());
}

TEST_F(UpdaterTest, AnnouncesEachChangeOfVersionOnce)
{
    for (const char* version : {"1.9.0", "1.9.0", "2.0.0", "", "2.0.0"}) {
        setup.version = version;
        make().announceUpdateIfNeeded();
    }
    ASSERT_EQ(workspace.notifications.size(), 1);
    EXPECT_EQ(workspace.notifications[0].body, "Hey — you've been updated to the latest version (2.0.0).");
}

} // namespace
} // namespace orv
