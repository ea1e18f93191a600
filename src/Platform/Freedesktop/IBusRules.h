#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

/// What Orv reads of IBus without asking it, and which of its engines hands keys on.
namespace orv::ibus {

/// An X keyboard layout, as in "de" and "nodeadkeys".
struct Layout {
    QString name;
    QString variant;
    bool operator==(const Layout&) const = default;
};

/// Where the daemon said it listens; `process` is none where only the environment told.
struct Daemon {
    QByteArray address;
    std::optional<qint64> process;
};

/// An engine as IBus describes it.
struct Engine {
    QString name;
    Layout layout;
};

/// The daemon of this session, where one runs. It asks no one, so it also answers while a bus is frozen.
[[nodiscard]] std::optional<Daemon> findDaemon(const QProcessEnvironment& environment);
/// The files in which a daemon for this display would leave its address, by IBus's rule for naming them.
[[nodiscard]] QStringList addressFiles(const QProcessEnvironment& environment, const QString& configHome,
                                       const QString& machineId);
/// The daemon that such a file describes, if it names an address.
[[nodiscard]] std::optional<Daemon> daemonOf(const QByteArray& file);
/// The engine that hands keys on under `layout`, as a keyboard of exactly that layout would.
[[nodiscard]] std::optional<QString> engineFor(const Layout& layout, const QList<Engine>& engines);
/// Keyboard layouts are engines too, and the only ones that hand keys on unchanged.
[[nodiscard]] bool composes(const QString& engine);

} // namespace orv::ibus
