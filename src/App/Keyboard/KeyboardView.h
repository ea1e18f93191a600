#pragma once

#include "App/Keyboard/KeyboardBoard.h"
#include "UI/View.h"

namespace orv {

/// The on-screen keyboard, on which every Ctrl+Alt shortcut lights its key. It fills its window or tab.
View KeyboardView(const KeyboardContext& context);

} // namespace orv
