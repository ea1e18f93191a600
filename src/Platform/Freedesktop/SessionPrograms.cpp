#include "Platform/Freedesktop/SessionPrograms.h"

#include "Platform/Freedesktop/BusAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace orv {
namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QProcessEnvironment environmentOf(const QString& process)
{
    QProcessEnvironment environment;
    for (const QByteArray& entry : contentsOf(process + "/environ").split('\0')) {
        const qsizetype equals = entry.indexOf('=');
        if (equals > 0)
            environment.insert(QString::fromUtf8(entry.left(equals)), QString::fromUtf8(entry.mid(equals + 1)));
    }
    return environment;
}

} // namespace

bool runsInThisSession(const QString& name)
{
    // Without a session bus no framework can be reached; and a process that has ended but is not yet reaped shows
    // no environment, which would look like one without a bus.
    const QByteArray bus = sessionBusAddress();
    if (bus.isEmpty())
        return false;
    const QDir processes("/proc");
    for (const QString& id : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString process = processes.filePath(id);
        if (!id.front().isDigit() || QFileInfo(process).ownerId() != ::getuid())
            continue;
        if (QString::fromUtf8(contentsOf(process + "/comm")).trimmed() != name)
            continue;
        if (sessionBusAddress(environmentOf(process)) == bus)
            return true;
    }
    return false;
}

} // namespace orv
