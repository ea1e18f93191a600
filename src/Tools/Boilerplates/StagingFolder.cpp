#include "Tools/Boilerplates/StagingFolder.h"

#include "Core/Text/Strings.h"
#include "Tools/Boilerplates/FileTree.h"

#include <QDir>

namespace orv {
namespace {

const QString prefix = QStringLiteral(".orv-staging-");

} // namespace

StagingFolder::StagingFolder(const QString& parent)
    : m_path(parent + '/' + prefix + newUuidText())
{
}

StagingFolder::~StagingFolder()
{
    FileTree::remove(m_path);
}

Result<> StagingFolder::moveTo(const QString& destination) const
{
    return FileTree::move(m_path, destination);
}

QStringList StagingFolder::existingIn(const QString& parent)
{
    QStringList paths;
    for (const QFileInfo& entry : QDir(parent).entryInfoList({prefix + '*'}, QDir::Dirs | QDir::Hidden))
        paths.append(entry.filePath());
    return paths;
}

} // namespace orv
