#pragma once

#include "App/Keyboard/KeyboardShortcuts.h"
#include "App/Keyboard/PhysicalKey.h"
#include "UI/Element.h"

namespace orv {

/// One key cap. The widget serves the pointer and screen readers; the board draws it, as it glows and swells beyond
/// its bounds.
class KeyboardKey : public Element {
public:
    struct State {
        std::optional<KeyboardEntry> entry; ///< The shortcut that lights it.
        bool isOffline = false;
        bool isHovered = false;
        bool isPressed = false;
        bool isHeld = false; ///< For a modifier.
    };

    KeyboardKey(const PhysicalKey& key, const Action& redraw);

    [[nodiscard]] const PhysicalKey& key() const { return m_key; }
    [[nodiscard]] const State& state() const { return m_state; }
    void setState(const State& state);

    /// Both draw in the parent's coordinates.
    void drawGlow(QPainter& painter) const;
    void drawCap(QPainter& painter) const;

private:
    [[nodiscard]] bool isLit() const { return m_state.entry.has_value(); }
    [[nodiscard]] QBrush capFill() const;
    [[nodiscard]] QColor borderColor() const;
    void drawLabel(QPainter& painter) const;
    void pose(QPainter& painter) const;

    const PhysicalKey& m_key;
    State m_state;
    Animated m_pressed;
    Animated m_active;
};

} // namespace orv
