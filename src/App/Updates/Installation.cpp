#include "App/Updates/Installation.h"

#include "Core/Storage/Files.h"

#include <QProcess>
#include <QScopeGuard>

#include <cstdio>

namespace orv {

namespace {

/// A build for another processor or for newer libraries would leave the user without Orv, and without its updater.
bool startsAs(const QString& executable, const QVersionNumber& version)
{
    QProcess trial;
    trial.start(executable, {"--version"});
    return trial.waitForFinished() && trial.exitStatus() == QProcess::NormalExit && trial.exitCode() == 0
        && trial.readAllStandardOutput().simplified().split(' ').contains(version.toString().toUtf8());
}

} // namespace

bool Installation::isReplaceable() const
{
    const bool isPackaged = path.startsWith("/usr/") && !path.startsWith("/usr/local/");
    const QFileInfo file(path);
    return !isPackaged && file.permission(QFile::WriteUser) && QFileInfo(file.path()).isWritable();
}

Result<> Installation::replace(const Release& release, const QByteArray& download) const
{
    if (!release.describes(download))
        return Error{"The download does not match its signature."};

    const QFileInfo current(path);
    const QString staged = current.dir().filePath('.' + current.fileName() + ".update");
    QFile::remove(staged);
    const auto cleanUp = qScopeGuard([&] { QFile::remove(staged); });

    if (const Result<> written = writeAtomically(staged, download); !written)
        return Error{"The update could not be saved: " + written.error().message};
    if (!QFile::setPermissions(staged, current.permissions()) || !startsAs(staged, release.version))
        return Error{"The new version does not run on this system."};
    if (std::rename(QFile::encodeName(staged), QFile::encodeName(path)) != 0)
        return Error{"The update could not be put in place: " + qt_error_string()};
    return Done{};
}

} // namespace orv
