#include "Core/Service/InstallIdentity.h"

#include "Core/Storage/Files.h"
#include "Core/Text/Strings.h"

namespace orv {

InstallIdentity::InstallIdentity(QString path)
    : m_path(std::move(path))
{
}

const QString& InstallIdentity::id()
{
    if (!m_id.isEmpty())
        return m_id;

    if (const Result<QByteArray> bytes = readRegularFile(m_path))
        m_id = fromStrictUtf8(*bytes).value_or("").trimmed();
    if (m_id.isEmpty()) {
        m_id = newUuidText();
        // If this fails, the next launch merely counts as another installation.
        std::ignore = writeAtomically(m_path, m_id.toUtf8());
    }
    return m_id;
}

} // namespace orv
