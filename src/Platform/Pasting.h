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

struct Paste {
    QString text;
    /// The window that is to paste, where it is known: only its own fetch of the text is its paste.
    FocusedWindow target;
    /// Whether the text is the selection too, which is what terminals paste. An editor lets go of its selection when
    /// Orv offers one, and would paste beside it.
    bool asSelectionToo = true;
    /// Types over what is selected first, for an editor that keeps its selection no longer.
    bool replacesSelection = false;
};

/// Pastes with Shift+Insert, and fails unless the application takes the text within a few seconds. What the user had
/// on the clipboard is put back once it has, and not before: one that pastes late still gets the text.
Task<Result<>> pasteText(Clipboard& clipboard, Paste paste, KeyPresser press);

} // namespace orv
