#pragma once

#include "Platform/Clipboard.h"
#include "Platform/ThreadedKeyboard.h"
#include "Platform/Waiting.h"

namespace orv {

/// Types on a keyboard of Orv's own that the compositor lends (see VirtualKeyboard.h). Chromium, and so every Electron
/// editor, keeps only the low 16 bits of the character of a key, so a text with a character beyond U+FFFF is pasted.
class CompositorKeyboard : public Keyboard {
public:
    /// `presser` is `wayland::pressKeys`.
    CompositorKeyboard(ThreadedKeyboard::Presser presser, Clipboard& clipboard);

    Task<Result<>> type(QString text) override;
    Task<Result<>> press(Command command) override;

private:
    ThreadedKeyboard m_keys;
    Clipboard& m_clipboard;
    Turnstile m_requests;
    bool m_hasCopiedSelection = false; ///< The next text is then meant to replace it.
};

} // namespace orv
