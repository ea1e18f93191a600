#include "Platform/Freedesktop/SessionPrograms.h"

#include "Support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

namespace orv {
namespace {

TEST(SessionPrograms, AProgramCountsOnlyOnTheSameSessionBus)
{
    const QByteArray ours = "unix:path=/tmp/orv-test-bus";
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", ours);
    const QTemporaryDir folder;
    const QString program = folder.filePath("orv-test-im");
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));
    EXPECT_FALSE(runsInThisSession("orv-test-im"));

    const std::pair<QByteArray, bool> cases[] = {{ours, true}, {"unix:path=/tmp/another-bus", false}};
    for (const auto& [address, counts] : cases) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        process.setProcessEnvironment(environment);
        process.start(program, {"30"});
        ASSERT_TRUE(process.waitForStarted());
        // The kernel names the process after the program once it has been loaded.
        const QString name = QString("/proc/%1/comm").arg(process.processId());
        ASSERT_TRUE(eventually([&] { return contentsOf(name).startsWith("orv-test-im"); }));
        EXPECT_EQ(runsInThisSession("orv-test-im"), counts) << address.toStdString();
        process.kill();
        process.waitForFinished();
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
}

TEST(SessionPrograms, NothingCountsWithoutASessionBus)
{
    const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QTemporaryDir folder;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    const QString program = folder.filePath("orv-test-im");
    ASSERT_TRUE(QFile::copy("/bin/sleep", program));

    // Like a program that has ended and not been reaped, it shows no bus either.
    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment());
    process.start(program, {"30"});
    ASSERT_TRUE(process.waitForStarted());
    const QString name = QString("/proc/%1/comm").arg(process.processId());
    ASSERT_TRUE(eventually([&] { return contentsOf(name).startsWith("orv-test-im"); }));
    EXPECT_FALSE(runsInThisSession("orv-test-im"));
    process.kill();
    process.waitForFinished();
    qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

} // namespace
} // namespace orv
