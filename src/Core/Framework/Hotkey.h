#pragma once

#include "Core/Storage/Json.h"
#include "Platform/GlobalShortcuts.h"

#include <QKeyEvent>
#include <QStringList>

namespace orv {

/// One global shortcut, in the form in which it is stored.
struct Hotkey {
    static constexpr quint32 super = 0x100;
    static constexpr quint32 shift = 0x200;
    static constexpr quint32 alt = 0x800;
    static constexpr quint32 control = 0x1000;

    quint32 keyCode = 0; ///< See KeyCodes.
    quint32 carbonModifiers = 0;

    /// Ctrl+Alt and the key of that name, such as "K" or "↩": the form of every built-in shortcut.
    static Hotkey controlAlt(const QString& keyName);
    /// Nothing when the press cannot be a shortcut: only F1 to F12 do without a modifier.
    static std::optional<Hotkey> fromEvent(const QKeyEvent& event);

    /// "Ctrl", "Alt", "K".
    [[nodiscard]] QStringList keyCaps() const;
    /// "Ctrl+Alt+K".
    [[nodiscard]] QString display() const;
    /// Nothing for a key code that no key of this keyboard has.
    [[nodiscard]] std::optional<KeyChord> chord() const;

    void fields(JsonFields& json);
    bool operator==(const Hotkey&) const = default;
};

/// The key code of the physical key behind an event.
std::optional<quint32> keyCodeOf(const QKeyEvent& event);

} // namespace orv
