#include "Core/Storage/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {

bool isOccupied(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

Result<QByteArray> readRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Error{QString("“%1” is not a regular file.").arg(info.fileName())};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Error{file.errorString()};
    return bytes;
}

Result<> writeAtomically(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Error{QString("The folder “%1” could not be created.").arg(folder)};

    QSaveFile file(path);
    // Qt 6.4 commits even when the last buffered bytes could not be written, so flush first.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return Error{file.errorString()};
    return Done{};
}

} // namespace orv
