#include "Platform/X11/XimClient.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <optional>

namespace orv::x11 {
namespace {

/// What libX11 writes on standard error when it has lost track of a key. It comes with the code that matches keys by
/// their serial numbers, and with no earlier one.
constexpr QByteArrayView lostKeyMessage = "The application disposed a key event";

/// The path of the libX11 that the process has mapped, from its memory map.
std::optional<QString> loadedLibX11(const QString& process)
{
    QFile maps(process + "/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file tells a size of 0, so it is read whole.
    for (const QByteArray& entry : maps.readAll().split('\n')) {
        const QByteArray line = entry.trimmed();
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.mid(path).contains("/libX11.so"))
            return QString::fromLocal8Bit(line.mid(path));
    }
    return std::nullopt;
}

bool hasLostKeyMessage(QFile& library)
{
    const qint64 size = library.size();
    if (uchar* bytes = library.map(0, size)) {
        const bool found = QByteArrayView(bytes, size).contains(lostKeyMessage);
        library.unmap(bytes);
        return found;
    }
    return library.readAll().contains(lostKeyMessage);
}

} // namespace

bool mayLoseTrackOfKeys(const QString& process)
{
    const std::optional<QString> path = loadedLibX11(process);
    if (!path)
        return true;
    // A library replaced since it was loaded is named "… (deleted)": which one runs is then not known.
    QFile library(*path);
    if (!library.open(QIODevice::ReadOnly))
        return true;

    // Every window of one program asks about the same file.
    const QFileInfo file(*path);
    const QString key = QString("%1 %2 %3").arg(*path).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    static QMutex lock;
    static QHash<QString, bool> known;
    const QMutexLocker locked(&lock);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const bool mayLose = hasLostKeyMessage(library);
    known.insert(key, mayLose);
    return mayLose;
}

} // namespace orv::x11
