#include "Platform/LoginItem.h"

#include "Base/BuildSettings.h"
#include "Platform/DesktopEntry.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

namespace orv {

LoginItem::LoginItem(const QString& configHome, QString executablePath)
    : m_entryPath(configHome + "/autostart/" + BuildSettings::appID.value() + ".desktop")
    , m_executablePath(std::move(executablePath))
{
}

bool LoginItem::isEnabled() const
{
    static const QRegularExpression switchedOff(R"(^(Hidden\s*=\s*true|X-GNOME-Autostart-enabled\s*=\s*false))",
                                                QRegularExpression::MultilineOption);
    QFile entry(m_entryPath);
    return entry.open(QIODevice::ReadOnly) && !QString::fromUtf8(entry.readAll()).contains(switchedOff);
}

Result<> LoginItem::setEnabled(bool enabled)
{
    if (!enabled) {
        QFile entry(m_entryPath);
        if (entry.exists() && !entry.remove())
            return Error{"Could not remove " + m_entryPath + ": " + entry.errorString()};
        return Done{};
    }

    const QString text = QString("[Desktop Entry]\nType=Application\nName=Orv\nIcon=%1\nExec=%2\nTerminal=false\n")
                             .arg(BuildSettings::appID.value(), execValueFor(m_executablePath));
    QDir().mkpath(QFileInfo(m_entryPath).path());
    QSaveFile entry(m_entryPath);
    // Qt 6.4 commits even when the last buffered bytes could not be written, so flush first.
    if (!entry.open(QIODevice::WriteOnly) || entry.write(text.toUtf8()) < 0 || !entry.flush() || !entry.commit())
        return Error{"Could not write " + m_entryPath + ": " + entry.errorString()};
    return Done{};
}

} // namespace orv
