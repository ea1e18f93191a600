#include "Platform/DesktopEntry.h"

#include "Base/BuildSettings.h"
#include "Base/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace orv {
namespace {

/// Marks the entry that Orv wrote, which alone it may remove.
constexpr auto writtenMark = "X-Orv-Written-For-The-Portal=true";

} // namespace

QString execValueFor(QString path)
{
    // `Exec` is unescaped three times over: as a string value, for its field codes, and as a command line.
    path.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
    path.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('\r', R"(\r)").replace('\t', R"(\t)");
    // Desktops look for the program before they expand "%%", so such a path must not be the first word.
    const QString launcher = path.contains('%') ? R"(sh -c "exec \\"\\$0\\"" )" : "";
    return launcher + '"' + path.replace('%', "%%") + '"';
}

PortalDesktopEntry::PortalDesktopEntry(QString applications, QStringList others, QString executablePath)
    : m_path(applications + '/' + BuildSettings::appID.value() + ".desktop")
    , m_others(std::move(others))
    , m_executablePath(std::move(executablePath))
{
}

Result<> PortalDesktopEntry::update() const
{
    QFile written(m_path);
    const bool isOurs = written.open(QIODevice::ReadOnly) && written.readAll().contains(writtenMark);
    written.close();
    if (QFileInfo::exists(m_path) && !isOurs)
        return Done{}; // The user's own.

    const QString name = QFileInfo(m_path).fileName();
    const bool hasAnother = std::ranges::any_of(m_others, [&](const QString& folder) {
        return QDir(folder).absolutePath() != QFileInfo(m_path).absolutePath()
            && QFileInfo::exists(folder + '/' + name);
    });
    if (hasAnother) {
        if (isOurs && !written.remove())
            return Error{"Could not remove " + m_path + ": " + written.errorString()};
        return Done{};
    }

    const QString text = QString("[Desktop Entry]\n"
                                 "# Orv wrote this so that the desktop knows its application id. It goes again once\n"
                                 "# another entry of this name is installed.\n"
                                 "Type=Application\nName=Orv\nIcon=%1\nExec=%2\nTerminal=false\nNoDisplay=true\n%3\n")
                             .arg(BuildSettings::appID.value(), execValueFor(m_executablePath), writtenMark);
    if (isOurs) {
        QFile current(m_path);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == text.toUtf8())
            return Done{};
    }
    QDir().mkpath(QFileInfo(m_path).path());
    QSaveFile entry(m_path);
    // Qt 6.4 commits even when the last buffered bytes could not be written, so flush first.
    if (!entry.open(QIODevice::WriteOnly) || entry.write(text.toUtf8()) < 0 || !entry.flush() || !entry.commit())
        return Error{"Could not write " + m_path + ": " + entry.errorString()};
    return Done{};
}

void PortalDesktopEntry::updateForThisProgram()
{
    if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return;
    const PortalDesktopEntry entry(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
                                   QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation),
                                   QFileInfo("/proc/self/exe").canonicalFilePath());
    if (const Result<> updated = entry.update(); !updated)
        logLine(updated.error().message);
}

} // namespace orv
