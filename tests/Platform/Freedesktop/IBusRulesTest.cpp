#include "Platform/Freedesktop/IBusRules.h"

#include "Support/Testing.h"

#include <QTemporaryDir>

namespace orv::ibus {
namespace {

TEST(IBusRules, TheDaemonIsLookedForWhereIBusLeavesItsAddressForTheDisplay)
{
    const struct {
        QString display;
        QString wayland;
        QStringList files;
    } cases[] = {
        {":37", "", {"/c/ibus/bus/id-unix-37"}},
        {":0.1", "", {"/c/ibus/bus/id-unix-0"}},
        {"remote:10.0", "", {"/c/ibus/bus/id-remote-10"}},
        {":1", "wayland-0", {"/c/ibus/bus/id-unix-1", "/c/ibus/bus/id-unix-wayland-0"}},
        {"", "", {}},
    };
    for (const auto& each : cases) {
        QProcessEnvironment environment;
        if (!each.display.isEmpty())
            environment.insert("DISPLAY", each.display);
        if (!each.wayland.isEmpty())
            environment.insert("WAYLAND_DISPLAY", each.wayland);
        EXPECT_EQ(addressFiles(environment, "/c", "id"), each.files) << each.display.toStdString();
    }
}

TEST(IBusRules, TheAddressFileNamesTheBusAndTheDaemon)
{
    const QByteArray file = "# This file is created by ibus-daemon.\n"
                            "IBUS_ADDRESS=unix:abstract=/tmp/dbus-x,guid=1f\n"
                            "IBUS_DAEMON_PID=4242\n";
    const std::optional<Daemon> daemon = daemonOf(file);
    ASSERT_TRUE(daemon);
    EXPECT_EQ(daemon->address, "unix:abstract=/tmp/dbus-x,guid=1f");
    EXPECT_EQ(daemon->process, 4242);
    EXPECT_FALSE(daemonOf("IBUS_DAEMON_PID=4242\n"));
    EXPECT_FALSE(daemonOf(""));
}

/// A daemon that was killed leaves its file behind. Whether one runs is never asked of a bus, which may be frozen.
TEST(IBusRules, OnlyADaemonThatStillRunsIsFound)
{
    const QTemporaryDir config;
    QProcessEnvironment environment;
    environment.insert("DISPLAY", ":99");
    environment.insert("XDG_CONFIG_HOME", config.path());
    EXPECT_FALSE(findDaemon(environment));

    // This one names a process that is not IBus: the test's own.
    for (const char* machineId : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        const QString id = QString::fromLatin1(contentsOf(machineId)).trimmed();
        for (const QString& path : addressFiles(environment, config.path(), id))
            writeFile(path,
                      QString("IBUS_ADDRESS=unix:path=/nowhere\nIBUS_DAEMON_PID=%1\n")
                          .arg(QCoreApplication::applicationPid())
                          .toUtf8());
    }
    EXPECT_FALSE(findDaemon(environment));

    environment.insert("IBUS_ADDRESS", "unix:path=/elsewhere");
    const std::optional<Daemon> told = findDaemon(environment);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->address, "unix:path=/elsewhere");
}

/// Switching to another layout's engine would change the user's keyboard for good, since IBus's panel gives it the
/// layout of each engine.
TEST(IBusRules, StepsAsideOnlyToTheEngineOfExactlyTheLayoutInForce)
{
    const QList<Engine> engines{
        {.name = "libpinyin", .layout = {.name = "us"}},
        {.name = "xkb:us:intl:eng", .layout = {.name = "us", .variant = "intl"}},
        {.name = "xkb:us::eng", .layout = {.name = "us"}},
        {.name = "xkb:de:nodeadkeys:deu", .layout = {.name = "de", .variant = "nodeadkeys"}},
        {.name = "xkb:de::deu", .layout = {.name = "de"}},
    };
    const struct {
        Layout layout;
        std::optional<QString> engine;
    } cases[] = {
        {{.name = "us"}, "xkb:us::eng"}, {{.name = "us", .variant = "intl"}, "xkb:us:intl:eng"},
        {{.name = "de"}, "xkb:de::deu"}, {{.name = "de", .variant = "nodeadkeys"}, "xkb:de:nodeadkeys:deu"},
        {{.name = "fr"}, std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(engineFor(each.layout, engines), each.engine) << each.layout.name.toStdString();

    EXPECT_TRUE(composes("libpinyin"));
    EXPECT_TRUE(composes("anthy"));
    EXPECT_FALSE(composes("xkb:us::eng"));
}

} // namespace
} // namespace orv::ibus
