#include "Tools/FrequentCLIs/CommandStore.h"

#include "Base/Async.h"
#include "Base/Log.h"
#include "Tools/Shared/CommandIcon.h"

#include <QDir>
#include <QSet>

namespace orv {
namespace {

QList<CLICommand> defaults()
{
    return {
        {QUuid::createUuid(), "Claude — skip permissions", "claude --dangerously-skip-permissions", false, "claude"},
        {QUuid::createUuid(), "Codex — YOLO", "codex --yolo", false, "codex"},
    };
}

/// Returns where the commands are now. A file that cannot be moved stays in use where it is, so that the defaults
/// never take its place.
QString migrateLegacyFileIfNeeded(const QString& path, const QString& legacyPath)
{
    QFile legacy(legacyPath);
    if (QFile::exists(path) || !legacy.exists())
        return path;

    const QString folder = QFileInfo(path).path();
    const bool hasFolder = QDir().mkpath(folder);
    if (hasFolder && legacy.rename(path))
        return path;
    logLine("CommandStore migration failed: "
            + (hasFolder ? legacy.errorString() : QString("The folder “%1” could not be created.").arg(folder)));
    return legacyPath;
}

} // namespace

void CLICommand::fields(JsonFields& json)
{
    json.required("id", id);
    json.required("title", title);
    json.required("command", command);
    json.required("pressReturn", pressReturn);
    json.optional("icon", icon);
}

CommandStore::CommandStore(const QString& path, const QString& legacyPath)
    : m_file(migrateLegacyFileIfNeeded(path, legacyPath), "CommandStore", JsonFormat::Pretty)
    , m_commands(m_file.load<QList<CLICommand>>().value_or(defaults()))
{
    QSet<QUuid> ids;
    for (CLICommand& command : m_commands) {
        if (!command.icon)
            command.icon = CommandIcon::infer(command.command);
        // An entry that was duplicated by hand must not be edited or removed together with its twin.
        if (ids.contains(command.id))
            command.id = QUuid::createUuid();
        ids.insert(command.id);
    }

    m_saveDelay.setSingleShot(true);
    m_saveDelay.setInterval(500ms);
    connect(&m_saveDelay, &QTimer::timeout, this, &CommandStore::flush);
    m_saveDelay.start();
}

CLICommand CommandStore::command(const QUuid& id) const
{
    const auto found = std::ranges::find(m_commands, id, &CLICommand::id);
    return found == m_commands.end() ? CLICommand{} : *found;
}

QUuid CommandStore::addCommand()
{
    const QUuid id = QUuid::createUuid();
    m_commands.append({.id = id, .title = "New Command"});
    didChange();
    return id;
}

void CommandStore::replace(const CLICommand& command)
{
    std::ranges::replace_if(
        m_commands, [&](const CLICommand& old) { return old.id == command.id; }, command);
    didChange();
}

void CommandStore::remove(const QUuid& id)
{
    m_commands.removeIf([&](const CLICommand& command) { return command.id == id; });
    didChange();
}

void CommandStore::move(int from, int to)
{
    m_commands.move(from, to);
    didChange();
}

void CommandStore::flush()
{
    m_saveDelay.stop();
    m_file.save(m_commands);
}

void CommandStore::didChange()
{
    m_saveDelay.start();
    Q_EMIT changed();
}

} // namespace orv
