#include "Tools/Shared/Projects/AgentScript.h"

#include "Core/Storage/Files.h"
#include "Core/Text/Paths.h"
#include "Core/Text/ShellQuoting.h"
#include "Core/Text/Strings.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <filesystem>
#include <sys/stat.h>

namespace orv {
namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr time_t keptSeconds = 24 * 60 * 60;

// The lines that a script adds to its report, after whatever the shell said on the way.
const QString startedMark = "@started";
const QString missingMark = "@missing";
const QString exitedMark = "@exited ";
const QString shellMark = "@shell ";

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

/// What a terminal sets for the programs in it, where the session's values, of the terminal that Orv may have been
/// started from, would be wrong.
bool isTerminalsOwn(const QString& name)
{
    static const QStringList names{"TERM",      "COLORTERM", "TERMINFO", "VTE_VERSION", "WINDOWID", "COLUMNS",
                                   "LINES",     "SHLVL",     "PWD",      "OLDPWD",      "_",        "TMUX",
                                   "TMUX_PANE", "STY",       "WINDOW",   "INSIDE_EMACS"};
    static const QStringList prefixes{"TERM_",  "GNOME_TERMINAL_", "KONSOLE_", "KITTY_",      "WEZTERM_", "GHOSTTY_",
                                      "XTERM_", "ALACRITTY_",      "TILIX_",   "TERMINATOR_", "VSCODE_"};
    return names.contains(name)
        || std::ranges::any_of(prefixes, [&](const QString& start) { return name.startsWith(start); });
}

/// The session's environment, put back over what a login shell's files made of it before the terminal started.
QStringList exportsOf(const QProcessEnvironment& environment)
{
    static const QRegularExpression variableName(QRegularExpression::anchoredPattern("[A-Za-z_][A-Za-z0-9_]*"));
    QStringList names = environment.keys();
    names.sort();
    QStringList lines;
    for (const QString& name : names) {
        if (variableName.match(name).hasMatch() && !isTerminalsOwn(name))
            lines.append("export " + name + '=' + shellQuoted(environment.value(name)));
    }
    return lines;
}

/// The script is a POSIX one; the lines for the user's shell are those that bash, zsh and fish all read alike.
///
/// The agent runs in an interactive shell of the user's, as a terminal that the user opens starts one: with the
/// desktop session's environment, and what the shell's own start-up file adds (.bashrc, .zshrc, config.fish). A
/// login bash reads no .bashrc, and many a PATH is set only there. The start-up file may leave the folder, so the
/// shell enters it again. The shell looks the agent's program up as it would run it (a function or an alias counts)
/// and tells Orv before it starts it; the script tells Orv when the shell ended without getting there.
QString scriptText(const AgentScript& script, const QString& folder, const QString& agentCommand,
                   const QProcessEnvironment& environment)
{
    const QString report = shellQuoted(script.reportPath);
    const auto tell = [&report](const QString& mark) { return "echo " + shellQuoted(mark) + " >>" + report; };
    const std::optional<QString> program = programWordOf(agentCommand);
    const QString lookUp = program
        ? "type " + *program + " >>" + report + " 2>&1 && " + tell(startedMark) + " || " + tell(missingMark)
        : tell(startedMark);
    // Without the trap, zsh skips the last line when Ctrl+C ends the agent, and the terminal closes.
    const QStringList session{
        "cd " + shellQuoted(folder) + " 2>>" + report + " || exit 1",
        "trap true INT",
        lookUp,
        agentCommand,
        R"(exec "$SHELL" -i)",
    };

    QStringList lines{
        "#!/bin/sh",
        // It may hold a secret of the session's environment.
        "rm -f -- " + shellQuoted(script.path),
        "cd " + shellQuoted(folder) + " 2>>" + report + " || { " + tell(exitedMark + '1') + "; exit 1; }",
    };
    lines += exportsOf(environment);
    lines += {
        R"(export SHELL="${SHELL:-/bin/sh}")",
        // A handler, unlike an ignored signal, ends with exec: Ctrl+C stops the agent but not the script around it.
        "trap : INT",
        "echo \"" + shellMark + "$$\" >>" + report,
        R"("$SHELL" -ic )" + shellQuoted(session.join('\n')),
        "status=$?",
        "echo \"" + exitedMark + "$status\" >>" + report,
        R"(exit "$status")",
    };
    return lines.join('\n') + '\n';
}

/// The contents of a small file, as of the files in /proc, which tell no size.
QByteArray smallFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

QString startUpFileOf(const QString& shell)
{
    const QString name = QFileInfo(shell).fileName();
    if (name == "bash" || name == "zsh")
        return "~/." + name + "rc";
    if (name == "fish")
        return "~/.config/fish/config.fish";
    return "its start-up file";
}

QString shellName(const AgentScript& script)
{
    const QString name = QFileInfo(script.shell).fileName();
    return name.isEmpty() ? "The shell" : name;
}

QString programOf(const QString& process)
{
    return QFileInfo(process + "/exe").symLinkTarget();
}

/// The program that the start-up file of the shell under `scriptProcess` put in the shell's place, if it did.
std::optional<QString> programInPlaceOfShell(const AgentScript& script, const QString& scriptProcess)
{
    const QString process = "/proc/" + scriptProcess;
    const QStringList children =
        QString::fromLatin1(smallFile(process + "/task/" + scriptProcess + "/children")).split(' ', Qt::SkipEmptyParts);
    if (children.isEmpty())
        return std::nullopt;
    const QString program = programOf("/proc/" + children.first());
    const QString shell = QStandardPaths::findExecutable(script.shell);
    // Until it runs the shell, the child is a copy of the script's own shell.
    if (program.isEmpty() || program == programOf(process) || program == QFileInfo(shell).canonicalFilePath())
        return std::nullopt;
    return QFileInfo(program).fileName();
}

} // namespace

Result<AgentScript> writeAgentScript(const QString& folder, const QString& agentCommand,
                                     const QProcessEnvironment& environment)
{
    const QString scripts = scriptsFolder();
    if (!QDir().mkpath(scripts) || QFileInfo(scripts).isSymLink() || !QFile::setPermissions(scripts, ownerOnly))
        return Error{QString("“%1” is not a private folder.").arg(scripts)};
    removeOldEntries(scripts);

    const QString path = scripts + '/' + scriptName(folder);
    const AgentScript script{.path = path, .reportPath = path + ".report", .shell = environment.value("SHELL")};
    if (const Result<> written = writeAtomically(path, scriptText(script, folder, agentCommand, environment).toUtf8());
        !written)
        return written.error();
    if (!QFile::setPermissions(path, ownerOnly))
        return Error{QString("“%1” could not be made executable.").arg(path)};
    return script;
}

std::optional<Result<>> agentStartIn(const AgentScript& script)
{
    const QStringList lines = QString::fromUtf8(smallFile(script.reportPath)).split('\n', Qt::SkipEmptyParts);
    const QString shell = shellName(script);
    const QString startUpFile = startUpFileOf(script.shell);
    QString said;
    std::optional<QString> scriptProcess;
    for (const QString& line : lines) {
        if (line == startedMark)
            return Done{};
        if (line == missingMark)
            return Error{said.isEmpty() ? "The shell did not find the agent's program." : said};
        if (line.startsWith(exitedMark)) {
            return Error{!said.isEmpty()
                             ? said
                             : QString("%1 ended with status %2 before it started the agent: %3 may end it.")
                                   .arg(shell, line.mid(exitedMark.size()), startUpFile)};
        }
        if (line.startsWith(shellMark))
            scriptProcess = line.mid(shellMark.size());
        else
            said = line.trimmed();
    }
    if (scriptProcess) {
        if (const std::optional<QString> program = programInPlaceOfShell(script, *scriptProcess))
            return Error{
                QString("%1 starts %2 in place of %3, so the agent never started.").arg(startUpFile, *program, shell)};
    }
    return std::nullopt;
}

Error agentStartTooLong(const AgentScript& script)
{
    return Error{QString("%1 did not come to the agent in time: %2 may start another program in its place.")
                     .arg(shellName(script), startUpFileOf(script.shell))};
}

std::optional<QString> programWordOf(const QString& commandLine)
{
    static const QRegularExpression assignment("^[A-Za-z_][A-Za-z0-9_]*=");
    const QString ends = " \t\n;&|<>";
    const QString unclear = "()`#";
    qsizetype i = 0;
    while (true) {
        while (i < commandLine.size() && (commandLine[i] == ' ' || commandLine[i] == '\t'))
            ++i;
        const qsizetype start = i;
        QChar quote; // Null outside quotes. Not an optional: GCC 12 took one for uninitialised when optimising.
        for (; i < commandLine.size() && (!quote.isNull() || !ends.contains(commandLine[i])); ++i) {
            const QChar character = commandLine[i];
            if (!quote.isNull() && character == quote)
                quote = QChar();
            else if (character == '\\' && quote != '\'')
                ++i;
            else if (quote.isNull() && (character == '\'' || character == '"'))
                quote = character;
            else if (quote.isNull() && unclear.contains(character))
                return std::nullopt;
        }
        const QString word = commandLine.mid(start, i - start);
        if (!quote.isNull() || word.isEmpty() || word.startsWith('-'))
            return std::nullopt;
        if (!assignment.match(word).hasMatch())
            return word;
    }
}

} // namespace orv
