#include "Support/Desktop/IBus.h"

#include "Support/Desktop/Waiting.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace orv {
namespace {

QString qtModule()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath)
        + "/platforminputcontexts/libibusplatforminputcontextplugin.so";
}

constexpr auto panel = "/usr/libexec/ibus-ui-gtk3";
/// IBus 1.5.28 and later: its panel speaks to the compositor itself, and starts the daemon.
constexpr auto waylandPanelEntry = "/usr/share/applications/org.freedesktop.IBus.Panel.Wayland.Gtk3.desktop";
/// IBus 1.5.27: the frontend of its own, which the daemon must already serve.
constexpr auto waylandFrontend = "/usr/libexec/ibus-wayland";

} // namespace

void IBus::chooseAsKWinsVirtualKeyboard(VirtualDesktop& desktop)
{
    QString entry = waylandPanelEntry;
    if (!QFile::exists(entry)) {
        // The frontend takes KWin's socket from the environment, which the daemon's programs must not inherit.
        desktop.installCommand("ibus-for-kwin",
                               QString("env -u WAYLAND_SOCKET ibus-daemon --xim --panel disable &\n"
                                       "until ibus list-engine >/dev/null 2>&1; do sleep 0.05; done\n"
                                       "exec %1")
                                   .arg(waylandFrontend)
                                   .toUtf8());
        const QString start = desktop.sandbox().path("bin/ibus-for-kwin");
        entry = desktop.home(".local/share/applications/ibus-wayland.desktop");
        writeFile(entry,
                  QString("[Desktop Entry]\nType=Application\nName=IBus Wayland\nExec=%1\n"
                          "X-KDE-Wayland-VirtualKeyboard=true\nNoDisplay=true\n")
                      .arg(start)
                      .toUtf8());
    }
    writeFile(desktop.home(".config/kwinrc"), "[Wayland]\nInputMethod[$e]=" + entry.toUtf8() + '\n');
}

bool IBus::servesKWin()
{
    return isInstalled() && (QFile::exists(waylandPanelEntry) || QFile::exists(waylandFrontend));
}

IBus::IBus(VirtualDesktop& desktop, Start start)
    : m_desktop(desktop)
{
    if (start == Start::ByDesktop) {
        waitUntil("IBus runs Pinyin", [&] { return engine() == "libpinyin"; });
        return;
    }
    if (start == Start::ByKWin) {
        // Xwayland's windows have no text input; they reach it through XIM.
        desktop.environment.insert("XMODIFIERS", "@im=ibus");
        waitUntil("KWin has started IBus", [&] { return ask({"list-engine"}).contains("libpinyin"); });
        return;
    }
    for (const auto& [name, value] : {std::pair("XMODIFIERS", "@im=ibus"),
                                      {"GTK_IM_MODULE", "ibus"},
                                      {"QT_IM_MODULE", "ibus"},
                                      {"SDL_IM_MODULE", "ibus"}})
        desktop.environment.insert(name, value);
    // The daemon starts the panel, which gives the keyboard the layout of each engine that IBus is switched to.
    desktop.start({"ibus-daemon", "--xim", "--panel", panel});
    // xterm looks for an XIM server only as it starts; the engines are known once the daemon answers on its bus.
    waitUntil("IBus offers XIM", [&] { return m_desktop.run({"xprop", "-root", "XIM_SERVERS"}).contains("ibus"); });
    waitUntil("IBus knows Pinyin", [&] { return m_desktop.run({"ibus", "list-engine"}).contains("libpinyin"); });
    // The panel applies the layout of each engine switched to once it is on IBus's bus, and a moment later switches
    // to the first engine of its settings, as at each login. A switch before either is lost: the keyboard kept the US
    // layout, and Pinyin was off again before the test had begun (seen in fresh Debian 12 roots, 3 runs in 24).
    waitUntil("IBus's panel has chosen the first engine", [&] {
        return m_desktop
                   .run({"gdbus", "call", "--address", ask({"address"}), "--dest", "org.freedesktop.DBus",
                         "--object-path", "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner",
                         "org.freedesktop.IBus.Panel"})
                   .contains("true")
            && !engine().isEmpty();
    });
}

bool IBus::isInstalled()
{
    return !QStandardPaths::findExecutable("ibus-daemon").isEmpty() && QFile::exists(panel)
        && QFile::exists("/usr/share/ibus/component/libpinyin.xml") && QFile::exists(qtModule());
}

QString IBus::gtkModule()
{
    // GTK's libraries lie beside Qt's.
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/gtk-3.0/3.0.0/immodules/im-ibus.so";
}

void IBus::switchTo(const QString& engine)
{
    // An engine of its own process is there to switch to only once IBus has started that.
    waitUntil("IBus switches to " + engine, [&] {
        (void)ask({"engine", engine});
        return this->engine() == engine;
    });
}

QString IBus::engine()
{
    return ask({"engine"});
}

QString IBus::ask(const QStringList& arguments) const
{
    QProcess ibus;
    ibus.setProcessEnvironment(m_desktop.environment);
    ibus.start("ibus", arguments);
    ibus.waitForFinished();
    return QString::fromUtf8(ibus.readAllStandardOutput()).trimmed();
}

testing::AssertionResult IBus::gives(const QString& engine)
{
    return comesTrue([&] { return this->engine() == engine; }, [&] { return "IBus has " + this->engine(); });
}

QString IBus::layout()
{
    static const QRegularExpression line(R"(^layout:\s*(\S+)$)", QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(m_desktop.run({"setxkbmap", "-query"}))).captured(1);
}

} // namespace orv
