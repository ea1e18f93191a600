#pragma once

#include "Core/Storage/JsonFile.h"

#include <QTimer>

namespace orv {

/// A saved command line.
struct CLICommand {
    QUuid id;
    QString title;
    QString command;
    bool pressReturn = false;
    std::optional<QString> icon; ///< The id of a CommandIcon.

    void fields(JsonFields& json);
    bool operator==(const CLICommand&) const = default;
};

/// The saved commands, in the user's order. They are written half a second after the last change.
class CommandStore : public Observable {
public:
    /// A file at `legacyPath` is moved to `path`, unless there is one already.
    CommandStore(const QString& path, const QString& legacyPath);

    [[nodiscard]] const QList<CLICommand>& commands() const { return m_commands; }
    /// An empty command when none has that id.
    [[nodiscard]] CLICommand command(const QUuid& id) const;

    QUuid addCommand();
    /// Replaces the command that has the same id.
    void replace(const CLICommand& command);
    void remove(const QUuid& id);
    void move(int from, int to);

    /// Saves now.
    void flush();

private:
    void didChange();

    JsonFile m_file;
    QList<CLICommand> m_commands;
    QTimer m_saveDelay;
};

} // namespace orv
