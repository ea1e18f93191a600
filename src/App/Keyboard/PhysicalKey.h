#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace orv {

/// One key of the on-screen keyboard.
struct PhysicalKey {
    QString label;
    std::optional<quint32> keyCode; ///< Without one, the key never lights or shows as pressed.
    double width = 1; ///< In letter keys.
    Qt::KeyboardModifier layer = Qt::NoModifier; ///< The modifier whose being held this key shows.

    [[nodiscard]] bool isModifierLayer() const { return layer != Qt::NoModifier; }

    /// An ANSI keyboard, from the top left.
    static const QList<QList<PhysicalKey>>& rows();
};

} // namespace orv
