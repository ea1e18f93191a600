#pragma once

#include <QString>

#include <optional>

namespace orv {

/// Keys are stored as virtual key codes (A is 0, Return is 36), which name a place on an ANSI keyboard whatever the
/// layout. This is the one table between them, the kernel's evdev codes and the names that the user sees.
namespace KeyCodes {

std::optional<quint32> toEvdev(quint32 keyCode);
std::optional<quint32> fromEvdev(quint32 evdevCode);

/// "K", "Space", "↩"; "key" and the number for a code without a name.
QString name(quint32 keyCode);
/// The code of the key with that name, which must exist.
quint32 named(const QString& name);

/// F1 to F12.
bool isFunctionKey(quint32 keyCode);

} // namespace KeyCodes

} // namespace orv
