#include "Tools/Boilerplates/Boilerplate.h"

#include "Core/Storage/Files.h"
#include "UI/Symbols.h"

#include <QDirIterator>

namespace orv {
namespace {

Boilerplate::Manifest manifestOf(const QDir& folder)
{
    const Result<QByteArray> bytes = readRegularFile(folder.filePath(Boilerplate::manifestName));
    return bytes ? fromJson<Boilerplate::Manifest>(parseJson(*bytes)).value_or(Boilerplate::Manifest{})
                 : Boilerplate::Manifest{};
}

/// Hidden files and folders, links and manifests do not count.
qint64 countFiles(const QString& folder)
{
    qint64 count = 0;
    QDirIterator files(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (count < Boilerplate::mostCountedFiles && files.hasNext()) {
        if (files.nextFileInfo().fileName() != Boilerplate::manifestName)
            ++count;
    }
    return count;
}

} // namespace

Boilerplate Boilerplate::load(const QString& folder)
{
    const QString id = QFileInfo(folder).fileName();
    const Manifest manifest = manifestOf(folder);
    Boilerplate boilerplate{
        .id = id,
        .name = manifest.name.value_or(id),
        .folder = folder,
        .isBuiltIn = manifest.builtIn,
        .fileCount = countFiles(folder),
    };
    if (manifest.icon && hasArtwork(*manifest.icon))
        boilerplate.iconAsset = manifest.icon;
    else if (manifest.icon)
        boilerplate.iconSymbol = *manifest.icon;
    return boilerplate;
}

} // namespace orv
