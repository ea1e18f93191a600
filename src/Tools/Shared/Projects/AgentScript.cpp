#include "Tools/Shared/Projects/AgentScript.h"

#include "Core/Storage/Files.h"
#include "Core/Text/Paths.h"
#include "Core/Text/ShellQuoting.h"
#include "Core/Text/Strings.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>
#include <sys/stat.h>

namespace orv {
namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr time_t keptSeconds = 24 * 60 * 60;

/// Never in /tmp, where another user could put a script in the place of ours.
QString scriptsFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool hasRuntime = runtime.startsWith('/') && QFileInfo(runtime).isDir();
    return (hasRuntime ? runtime : QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        + "/ZadoVozirAgent";
}

/// Neither `lstat` nor `remove_all` follows a link.
void removeOldEntries(const QDir& folder)
{
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const std::string path = folder.filePath(name).toStdString();
        struct stat status {};
        std::error_code ignored;
        if (::lstat(path.c_str(), &status) == 0 && status.st_mtime < ::time(nullptr) - keptSeconds)
            std::filesystem::remove_all(path, ignored);
    }
}

/// Some terminals hand the script's path to a shell once more, so its name holds nothing that a shell reads.
QString scriptName(const QString& folder)
{
    QString name = lastPathComponent(folder).left(64);
    for (QChar& character : name) {
        if (!character.isLetterOrNumber() && character != '.' && character != '-')
            character = '_';
    }
    return name + '-' + newUuidText().left(8) + ".sh";
}

/// The agent runs in an interactive shell of the user's, as a terminal that the user opens starts one: on the desktop
/// session's environment, which the login files made, with what the shell's own start-up file adds (.bashrc, .zshrc,
/// config.fish). A login bash reads no .bashrc, and many a PATH is set only there. The start-up file may leave the
/// folder, so the shell enters it again.
QString scriptText(const QString& folder, const QString& agentCommand)
{
    const QString enter = "cd " + shellQuoted(folder) + " || exit 1";
    // Without the trap, zsh skips the last line when Ctrl+C ends the agent, and the terminal closes.
    const QStringList session{enter, "trap true INT", agentCommand, R"(exec "$SHELL" -i)"};
    const QStringList lines{
        "#!/bin/sh",
        enter,
        R"(export SHELL="${SHELL:-/bin/sh}")",
        R"(exec "$SHELL" -ic )" + shellQuoted(session.join('\n')),
    };
    return lines.join('\n') + '\n';
}

} // namespace

Result<QString> writeAgentScript(const QString& folder, const QString& agentCommand)
{
    const QString scripts = scriptsFolder();
    if (!QDir().mkpath(scripts) || QFileInfo(scripts).isSymLink() || !QFile::setPermissions(scripts, ownerOnly))
        return Error{QString("“%1” is not a private folder.").arg(scripts)};
    removeOldEntries(scripts);

    const QString path = scripts + '/' + scriptName(folder);
    if (const Result<> written = writeAtomically(path, scriptText(folder, agentCommand).toUtf8()); !written)
        return written.error();
    if (!QFile::setPermissions(path, ownerOnly))
        return Error{QString("“%1” could not be made executable.").arg(path)};
    return path;
}

} // namespace orv
