#pragma once

#include "Platform/Keystrokes.h"

#include <stop_token>

namespace orv::x11 {

/// Whether the server lets a client press keys. For the main thread.
[[nodiscard]] bool canPressKeys();

/// Whether the strokes are ASCII that the current layout has, and Caps Lock is off. It blocks.
[[nodiscard]] bool layoutTypesPlainly(const Keystrokes& strokes);

/// Presses the keys in the focused window through XTEST. It blocks until they have arrived, on a connection of its own.
/// A text with a character that an application would take for another key is refused whole.
Result<> pressKeys(const Keystrokes& strokes, std::stop_token stop);

} // namespace orv::x11
