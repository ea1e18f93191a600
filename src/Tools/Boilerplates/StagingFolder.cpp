#include "Tools/Boilerplates/StagingFolder.h"

#include "Core/Text/Strings.h"
#include "Tools/Boilerplates/FileTree.h"

#include <QDir>
#include <QSet>

#include <mutex>

namespace orv {
namespace {

const QString prefix = QStringLiteral(".orv-staging-");

/// The names of the staging folders that this process has made and not yet ended. Each name is unique on its own.
struct InUse {
    std::mutex mutex;
    QSet<QString> names;
};

InUse& inUse()
{
    static InUse folders;
    return folders;
}

} // namespace

StagingFolder::StagingFolder(const QString& parent)
    : m_path(parent + '/' + prefix + newUuidText())
{
    const std::scoped_lock lock(inUse().mutex);
    inUse().names.insert(QFileInfo(m_path).fileName());
}

StagingFolder::~StagingFolder()
{
    FileTree::remove(m_path);
    const std::scoped_lock lock(inUse().mutex);
    inUse().names.remove(QFileInfo(m_path).fileName());
}

Result<> StagingFolder::moveTo(const QString& destination) const
{
    return FileTree::move(m_path, destination);
}

QStringList StagingFolder::leftIn(const QString& parent)
{
    QStringList paths;
    const std::scoped_lock lock(inUse().mutex);
    for (const QFileInfo& entry : QDir(parent).entryInfoList({prefix + '*'}, QDir::Dirs | QDir::Hidden)) {
        if (!inUse().names.contains(entry.fileName()))
            paths.append(entry.filePath());
    }
    return paths;
}

void StagingFolder::clearUp(const QString& parent)
{
    std::ranges::for_each(leftIn(parent), FileTree::remove);
}

} // namespace orv
