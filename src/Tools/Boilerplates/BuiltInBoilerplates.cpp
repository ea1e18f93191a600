#include "Tools/Boilerplates/BuiltInBoilerplates.h"

#include "Core/Storage/Files.h"

#include <QDirIterator>

namespace orv::BuiltInBoilerplates {
namespace {

constexpr QLatin1String suffix(".in");

// Not atomic: the folder as a whole is moved into place, and a sync for each file would hold up the first opening.
Result<> writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return Error{file.errorString()};
    return Done{};
}

} // namespace

Result<> write(const QString& folderName, const QString& folder)
{
    const QDir source(":/boilerplates/" + folderName);
    QDirIterator files(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString resource = files.next();
        const Result<QByteArray> bytes = readRegularFile(resource);
        if (!bytes)
            return bytes.error();
        const QString relativePath = source.relativeFilePath(resource).chopped(suffix.size());
        if (Result<> written = writeFile(folder + '/' + relativePath, *bytes); !written)
            return written;
    }
    return Done{};
}

} // namespace orv::BuiltInBoilerplates
