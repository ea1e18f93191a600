#pragma once

#include "Platform/Clipboard.h"
#include "Platform/Keystrokes.h"
#include "Platform/Waiting.h"

#include <functional>

namespace orv {

/// Presses keys in the focused window. `taken` is resolved once they have done what they are for, and a keyboard may
/// hold their modifiers until then, or until `limit` has passed; it resolves `taken` with false if it gives up first.
using KeyPresser =
    std::function<Task<Result<>>(Keystrokes strokes, Deferred<bool> taken, std::chrono::milliseconds limit)>;

/// Pastes `text` with Shift+Insert, and fails unless the focused application takes it within a few seconds. The text is
/// the selection too, which is what terminals paste; the clipboard is put back. `replacesSelection` types over what is
/// selected first, as an editor lets go of its selection when Orv offers one, and would paste beside it.
Task<Result<>> pasteText(Clipboard& clipboard, QString text, bool replacesSelection, KeyPresser press);

} // namespace orv
