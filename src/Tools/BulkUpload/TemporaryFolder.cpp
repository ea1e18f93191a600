#include "Tools/BulkUpload/TemporaryFolder.h"

#include "Core/Text/Strings.h"

#include <QCoreApplication>
#include <QDir>

namespace orv {

TemporaryFolder::TemporaryFolder(const QString& prefix)
    : m_path(QDir::temp().filePath(prefix + newUuidText()))
{
    // The flow that holds this object never gets to its end then.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &TemporaryFolder::remove);
}

TemporaryFolder::~TemporaryFolder()
{
    remove();
}

Result<> TemporaryFolder::create()
{
    m_isOurs = QDir().mkdir(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!m_isOurs)
        return Error{QString("No folder could be made in “%1”.").arg(QDir::tempPath())};
    return Done{};
}

void TemporaryFolder::remove()
{
    if (m_isOurs)
        QDir(m_path).removeRecursively();
}

} // namespace orv
