#include "Support/Desktop/Probe.h"
#include "Support/EndToEnd.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

namespace orv {
namespace {

/// Plays the panel of a desktop that takes status notifier items.
struct StatusNotifierWatcher : QDBusVirtualObject {
    QString item;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        item = call.arguments().value(0).toString();
        return bus.send(call.createReply());
    }
};

struct Session : EndToEndTest {
    /// Where the icon is, while it is visible inside a tray.
    std::optional<QRect> trayIcon()
    {
        static const QRegularExpression docked(
            R"( {8,}\S+ "Orv": \("orv-tray" "Orv"\) +(\d+)x(\d+)\S+ +\+(\d+)\+(\d+))");
        // A window that closes while xwininfo walks the tree makes it fail; the next look will do.
        Process tree(desktop.sandbox(), {"xwininfo", "-root", "-tree"}, desktop.environment);
        if (tree.wait() != 0)
            return std::nullopt;
        const auto match = docked.match(tree.output());
        const auto number = [&](int index) { return match.captured(index).toInt(); };
        return match.hasMatch() ? std::optional(QRect(number(3), number(4), number(1), number(2))) : std::nullopt;
    }

    QPoint waitForTrayIcon()
    {
        std::optional<QRect> icon;
        waitUntil("the icon is painted in the tray", [&] {
            icon = trayIcon();
            if (!icon || icon->left() < desktop.display().bounds().center().x())
                return false;
            const QImage picture = desktop.display().pixels(*icon);
            return !picture.isNull() && picture.convertToFormat(QImage::Format_Indexed8).colorCount() > 2;
        });
        return icon->center();
    }

    void expectThePaletteToWork()
    {
        Terminal terminal(desktop);
        if (!QFile::exists(app.data("FrequentCLIs/commands.json")))
            app.seed("FrequentCLIs/commands.json", commandsEndingWith("é"));
        app.start();
        desktop.press("ctrl+alt+Return");
        desktop.waitForWindow("Frequent CLIs");
        desktop.press("Down Return");
        EXPECT_TRUE(terminal.receives("é\n"));
    }

    pid_t processOf(const QString& service) { return desktop.sessionBus().interface()->servicePid(service); }
};

TEST_F(Session, TheIconAppearsInEachTrayThatStartsLater)
{
    app.start();
    Process& first = desktop.startTray();
    waitForTrayIcon();
    first.signal(SIGTERM);
    first.wait();

    desktop.startTray();
    desktop.click(waitForTrayIcon());
    EXPECT_GT(desktop.waitForWindow("Orv Menu").area.center().x(), 1000) << "The menu hangs from the icon.";
}

TEST_F(Session, TheIconMovesToAStatusNotifierTrayAndBack)
{
    desktop.startTray();
    app.start();
    waitUntil("the icon is docked", [this] { return trayIcon().has_value(); });
    EXPECT_FALSE(app.log().contains("No tray"));

    StatusNotifierWatcher watcher;
    desktop.sessionBus().registerVirtualObject("/StatusNotifierWatcher", &watcher);
    desktop.sessionBus().registerService("org.kde.StatusNotifierWatcher");
    waitUntil("the icon has moved", [&] { return !watcher.item.isEmpty() && !trayIcon(); });

    const auto call = [&](const QString& path, const QString& method, const QStringList& arguments) {
        return desktop.run(QStringList{"gdbus", "call", "--session", "-d", watcher.item, "-o", path, "-m", method}
                           + arguments);
    };
    EXPECT_TRUE(call("/StatusNotifierItem", "org.freedesktop.DBus.Properties.GetAll", {"org.kde.StatusNotifierItem"})
                    .contains("'IconPixmap': <[(22, 22, "));
    EXPECT_TRUE(call("/StatusNotifierMenu", "com.canonical.dbusmenu.GetLayout", {"0", "1", "[]"}).contains("Open Orv"));
    EXPECT_TRUE(
        call("/StatusNotifierMenu", "com.canonical.dbusmenu.GetGroupProperties", {"[1]", "[]"}).contains("Open Orv"));
    call("/StatusNotifierItem", "org.kde.StatusNotifierItem.Activate", {"300", "10"});
    EXPECT_LT(desktop.waitForWindow("Orv Menu").area.center().x(), 600);

    // What the panels call before and when they show the menu; unknown rows come back as errors. The row opens the
    // window, or keeps it open: it closed an open one, as a click on the icon does.
    const QString menu = "/StatusNotifierMenu";
    EXPECT_TRUE(call(menu, "com.canonical.dbusmenu.GetProperty", {"1", "label"}).contains("Open Orv"));
    EXPECT_TRUE(call(menu, "com.canonical.dbusmenu.AboutToShowGroup", {"[0, 1, 7]"}).contains("[], [7]"));
    EXPECT_TRUE(call(menu, "com.canonical.dbusmenu.EventGroup",
                     {"[(1, 'clicked', <''>, uint32 0), (7, 'clicked', <''>, uint32 0)]"})
                    .contains("[7]"));
    desktop.type("Fre");
    EXPECT_TRUE(app.seesValue("Search tools", "Fre"));
    desktop.press("Escape");
    desktop.waitForWindowToClose("Orv Menu");
    call(menu, "com.canonical.dbusmenu.Event", {"1", "clicked", "<''>", "uint32 0"});
    desktop.waitForWindow("Orv Menu");

    desktop.sessionBus().unregisterService("org.kde.StatusNotifierWatcher");
    EXPECT_TRUE(eventually([this] { return trayIcon().has_value(); }));
}

TEST_F(Session, WorksWithAFrozenTrayAndKeyring)
{
    desktop.storeAccessToken("token");
    ::kill(processOf("org.freedesktop.secrets"), SIGSTOP);
    desktop.startTray().signal(SIGSTOP);
    expectThePaletteToWork();
}

TEST_F(Session, WorksWithAFrozenSessionBus)
{
    app.isAccessible = false;
    ::kill(processOf("org.freedesktop.DBus"), SIGSTOP);
    desktop.startTray();
    expectThePaletteToWork();
    desktop.click(waitForTrayIcon());
    desktop.waitForWindow("Orv Menu");
}

TEST_F(Session, WorksWithoutASessionBusAndLaunchesNone)
{
    app.isAccessible = false;
    desktop.environment.remove("DBUS_SESSION_BUS_ADDRESS");
    QFile::remove(desktop.sandbox().path("run/bus"));
    expectThePaletteToWork();
    EXPECT_FALSE(QFile::exists(desktop.home(".dbus")));
}

TEST_F(Session, WorksWithAReadOnlyDataFolderAndLosesNothingInIt)
{
    // Orv gets a view of its data folder that refuses every change, even to root.
    const QByteArray readOnlyView = R"(mount --bind "$0" "$0" && mount -o remount,bind,ro "$0")";
    QDir().mkpath(app.data());
    if (QProcess::execute("unshare", {"--mount", "sh", "-c", readOnlyView, app.data()}) != 0)
        GTEST_SKIP() << "Mounts of its own cannot be made here.";
    desktop.installCommand("orv-on-read-only-data",
                           "exec unshare --mount sh -c '" + readOnlyView + R"( && exec "$@"' ")" + app.data().toUtf8()
                               + R"(" ")" + app.executable.toUtf8() + R"(" "$@")");
    app.executable = desktop.sandbox().path("bin/orv-on-read-only-data");
    app.seed("app-settings.json", R"({"appearance":"system"})");
    app.seed("settings.json", QJsonDocument(app.settings).toJson());
    const auto everything = [this] {
        QMap<QString, QByteArray> files;
        for (QDirIterator found(app.data(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             found.hasNext();) {
            const QString path = found.next();
            files.insert(path, contentsOf(path));
        }
        return files;
    };
    app.seed("FrequentCLIs/commands.json", commandsEndingWith("é"));
    const QMap<QString, QByteArray> before = everything();
    const Process& notifications = desktop.startNotifications();

    expectThePaletteToWork();
    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("Escape");
    const auto told = [&] { return notifications.output().count("summary: 'Orv could not save your changes'"); };
    EXPECT_TRUE(eventually([&] {
        return notifications.output().contains("Existing file ~/.local/share/Orv/settings.json is not writable. The "
                                               "changes stay in use until Orv quits.")
            && notifications.output().contains("~/.local/share/Orv/FrequentCLIs/commands.json is not writable");
    }));
    app.quit();

    EXPECT_TRUE(app.logs("SettingsStore save failed: "));
    EXPECT_EQ(told(), 2) << "Once for the settings and once for the commands, however often each fails.";
    EXPECT_EQ(everything(), before);
}

TEST_F(Session, AnEditIsSavedWhenTheDisplayGoesAway)
{
    app.seed("FrequentCLIs/commands.json", commandsEndingWith("echo"));
    app.start();
    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("Down ctrl+e");
    const XWindow editor = desktop.waitForWindow("Orv");
    ASSERT_TRUE(app.sees("echo", &SeenElement::isFocused));
    desktop.type(" saved");
    ASSERT_TRUE(app.sees("echo saved"));

    desktop.run({"xkill", "-id", QString::number(editor.id)});

    EXPECT_EQ(app.process().wait(), 1);
    app.kill();
    EXPECT_TRUE(contentsOf(app.data("FrequentCLIs/commands.json")).contains("echo saved"));
}

} // namespace
} // namespace orv
