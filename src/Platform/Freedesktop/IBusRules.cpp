#include "Platform/Freedesktop/IBusRules.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace orv::ibus {
namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString machineId()
{
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        const QString id = QString::fromLatin1(contentsOf(path)).trimmed();
        if (!id.isEmpty())
            return id;
    }
    return {};
}

bool isDaemon(qint64 process)
{
    return QString::fromUtf8(contentsOf(QString("/proc/%1/comm").arg(process))).trimmed() == "ibus-daemon";
}

} // namespace

QStringList addressFiles(const QProcessEnvironment& environment, const QString& configHome, const QString& machineId)
{
    // "host:display.screen" names a daemon by its host ("unix" for none) and display; a Wayland socket by its name.
    QStringList files;
    const QString x11 = environment.value("DISPLAY");
    const qsizetype colon = x11.lastIndexOf(':');
    if (colon >= 0) {
        const QString host = colon == 0 ? QString("unix") : x11.left(colon);
        files.append(QString("%1-%2-%3").arg(machineId, host, x11.mid(colon + 1).section('.', 0, 0)));
    }
    const QString wayland = environment.value("WAYLAND_DISPLAY");
    if (!wayland.isEmpty())
        files.append(QString("%1-unix-%2").arg(machineId, wayland));
    for (QString& file : files)
        file = QDir(configHome).filePath("ibus/bus/" + file);
    return files;
}

std::optional<Daemon> daemonOf(const QByteArray& file)
{
    Daemon daemon;
    for (const QByteArray& line : file.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1).trimmed();
        bool isNumber = false;
        if (key == "IBUS_ADDRESS")
            daemon.address = value;
        else if (const qint64 process = value.toLongLong(&isNumber);
                 key == "IBUS_DAEMON_PID" && isNumber && process > 0)
            daemon.process = process;
    }
    if (daemon.address.isEmpty())
        return std::nullopt;
    return daemon;
}

std::optional<QString> engineFor(const Layout& layout, const QList<Engine>& engines)
{
    const auto found = std::ranges::find_if(
        engines, [&](const Engine& engine) { return !composes(engine.name) && engine.layout == layout; });
    return found == engines.end() ? std::nullopt : std::optional(found->name);
}

bool composes(const QString& engine)
{
    return !engine.startsWith("xkb:");
}

std::optional<Daemon> findDaemon(const QProcessEnvironment& environment)
{
    if (environment.contains("IBUS_ADDRESS"))
        return Daemon{.address = environment.value("IBUS_ADDRESS").toUtf8()};
    QString configHome = environment.value("XDG_CONFIG_HOME");
    if (configHome.isEmpty())
        configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& path : addressFiles(environment, configHome, machineId())) {
        const std::optional<Daemon> daemon = daemonOf(contentsOf(path));
        // A daemon that ended leaves its file behind.
        if (daemon && (!daemon->process || isDaemon(*daemon->process)))
            return daemon;
    }
    return std::nullopt;
}

} // namespace orv::ibus
