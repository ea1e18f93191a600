#pragma once

#include <QString>

#include <optional>

namespace orv::x11 {

class Connection;

/// A layout of the X keyboard, by the names that it was set up with.
struct KeyboardLayout {
    QString name; ///< As in "de".
    QString variant; ///< As in "nodeadkeys"; empty for the layout's first.
};

/// The layout of the group in force, as the server was last told it; none where it was not told.
[[nodiscard]] std::optional<KeyboardLayout> layoutInForce(Connection& connection);

/// The layout of `group` among the server's names: "evdev", "pc105", "us,de", ",nodeadkeys", "" for US and German.
[[nodiscard]] std::optional<KeyboardLayout> layoutOfGroup(const QByteArray& rulesNames, unsigned group);

} // namespace orv::x11
