#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace orv {

/// The coloured tile of a command-line tool's brand.
struct CommandIcon {
    QString id;
    QString label;
    QColor background;

    /// The favourites, then the others by label.
    static const QList<CommandIcon>& all();
    /// The fallback.
    static const CommandIcon& terminal();
    static const CommandIcon& find(const std::optional<QString>& id);
    /// The id of the first brand, in the order of `all`, that is a word of the command line.
    static QString infer(const QString& command);

    bool operator==(const CommandIcon&) const = default;
};

} // namespace orv
