#pragma once

#include "Platform/Keystrokes.h"
#include "Platform/Wayland/Compositor.h"

#include <stop_token>

namespace orv::wayland {

[[nodiscard]] bool offersVirtualKeyboard(const Compositor& compositor);

/// Presses the keys on a keyboard of Orv's own, whose keymap is made to fit. The user's layout, Caps Lock and held keys
/// belong to another keyboard and play no part. It blocks, on a connection of its own.
Result<> pressKeys(const Keystrokes& strokes, std::stop_token stop);

} // namespace orv::wayland
