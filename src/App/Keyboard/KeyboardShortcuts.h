#pragma once

#include "Core/Framework/ToolRegistry.h"

namespace orv {

/// One shortcut as the on-screen keyboard presents it.
struct KeyboardEntry {
    QString id; ///< A tool's id, or one of those in `KeyboardShortcuts`.
    QString name;
    QString icon;
    Hotkey hotkey;
    bool requiresNetwork = false;
    bool isSystem = false;
    QString blurb;

    bool operator==(const KeyboardEntry&) const = default;
};

/// Which shortcuts there are, and which key each of them lights.
namespace KeyboardShortcuts {

inline const QString launcherID = "system.launcher";
inline const QString settingsID = "system.settings";
inline const QString settingsAltID = "system.settings.alt";
inline const QString keyboardID = "system.keyboard";

/// The enabled tools that have a shortcut, in display order, and then the application's own shortcuts.
QList<KeyboardEntry> entries(const ToolRegistry& registry, const QMap<QString, Hotkey>& bindings);

/// Those held with exactly Ctrl and Alt. Of two on one key, the later wins.
QHash<quint32, KeyboardEntry> byKeyCode(const QList<KeyboardEntry>& entries);

} // namespace KeyboardShortcuts

} // namespace orv
