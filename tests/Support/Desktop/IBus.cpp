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

} // namespace

IBus::IBus(VirtualDesktop& desktop, Start start)
    : m_desktop(desktop)
{
    if (start == Start::ByDesktop) {
        waitUntil("IBus runs Pinyin", [&] { return engine() == "libpinyin"; });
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
