#include "Tools/InjectMD/InjectionTarget.h"

#include "Core/Text/Strings.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace orv {
namespace {

/// By where the two really are. A folder that is missing has no place yet; writing there fails by itself.
bool liesOutside(const QString& folder, const QString& root)
{
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    return !realFolder.isEmpty() && realRoot != "/" && !(realFolder + '/').startsWith(realRoot + '/');
}

} // namespace

InjectionTarget::InjectionTarget(QString folder, QString fileName)
    : m_folder(std::move(folder))
    , m_fileName(std::move(fileName))
{
}

QString InjectionTarget::path() const
{
    return QDir(m_folder).filePath(m_fileName);
}

Result<> InjectionTarget::check() const
{
    const QStringList parts = m_fileName.split('/');
    if (parts.last().trimmed().isEmpty() || parts.last() == "." || m_fileName.contains(QChar::Null))
        return Error{"The document has no file name. Give it one in Inject MD’s settings."};
    if (parts.first().isEmpty() || parts.contains("..") || liesOutside(QFileInfo(path()).path(), m_folder))
        return Error{"The file name leads out of the project folder."};
    return Done{};
}

bool InjectionTarget::exists() const
{
    const QFileInfo info(path());
    return !m_fileName.isEmpty() && (info.isSymLink() || info.exists());
}

Result<> InjectionTarget::write(const QByteArray& bytes) const
{
    if (Result<> allowed = check(); !allowed)
        return allowed;

    // Not QSaveFile, which writes through a link.
    const QFileInfo target(path());
    QFile draft(target.path() + "/.orv-" + newUuidText());
    if (!draft.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return Error{draft.errorString()};
    if (target.isFile() && !target.isSymLink())
        draft.setPermissions(target.permissions());

    if (draft.write(bytes) == bytes.size() && ::fsync(draft.handle()) == 0
        && std::rename(QFile::encodeName(draft.fileName()), QFile::encodeName(target.filePath())) == 0)
        return Done{};
    const Error error{qt_error_string()};
    draft.remove();
    return error;
}

} // namespace orv
