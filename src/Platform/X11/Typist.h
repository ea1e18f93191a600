#pragma once

#include "Platform/Keystrokes.h"

#include <optional>
#include <stop_token>

namespace orv::x11 {

/// Whether the server lets a client press keys. For the main thread.
[[nodiscard]] bool canPressKeys();

/// A key of the layout by the server's code, and the code of the modifier held for it (0 for none).
struct LayoutKey {
    quint8 code = 0;
    quint8 modifier = 0;
};

/// The keys that type the strokes in the layout in force, or in the keymap's `group` where that is known better. There
/// are none unless each is ASCII that the layout has, and Caps Lock is off. It blocks.
[[nodiscard]] std::optional<std::vector<LayoutKey>> plainKeysFor(const Keystrokes& strokes,
                                                                 std::optional<unsigned> group);

/// Presses the keys in the focused window through XTEST. It blocks until they have arrived, on a connection of its own.
/// A text with a character that an application would take for another key is refused whole.
Result<> pressKeys(const Keystrokes& strokes, std::stop_token stop);

} // namespace orv::x11
