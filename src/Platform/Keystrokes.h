#pragma once

#include "Base/Result.h"
#include "Platform/Keyboard.h"

#include <vector>

namespace orv {

using Keysym = quint32;

/// One key, known by its symbol, with the modifier that is held for it.
struct Keystroke {
    Keysym symbol = 0;
    Keysym modifier = 0; ///< 0 for none.
};
using Keystrokes = std::vector<Keystroke>;

/// One keystroke for each character; a line break of any kind is Return. Text that no keys can produce (other control
/// characters, half a surrogate pair) is refused whole.
Result<Keystrokes> keystrokesFor(QString text);
Keystrokes keystrokesFor(Keyboard::Command command);

/// Old layouts name many characters by symbols of their own. This gives the one that `keystrokesFor` uses.
Keysym canonicalKeysym(Keysym symbol);

} // namespace orv
