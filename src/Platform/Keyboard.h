#pragma once

#include "Base/Async.h"
#include "Base/Result.h"

namespace orv {

/// Presses keys in whichever window has the focus. Requests are served one after another, and each first waits for
/// the user to let go of the keys that they hold.
class Keyboard {
public:
    enum class Command {
        Copy, ///< Ctrl+Insert, which unlike Ctrl+C never interrupts a program in a terminal.
        Paste, ///< Shift+Insert, which works under every layout.
        Return,
        /// Ctrl alone, which does nothing in an application. A window that takes keys through an input method may tell
        /// it that it has the focus only at its first key.
        Control,
    };

    virtual ~Keyboard() = default;

    /// Types `text` exactly, or fails. It stops, and fails, when the focus moves to another window.
    virtual Task<Result<>> type(QString text) = 0;
    /// Like `type`, from the clipboard where this keyboard can paste, so that no character depends on a modifier
    /// pressed beside its key; a keyboard that cannot paste types it.
    virtual Task<Result<>> paste(QString text) { return type(std::move(text)); }
    virtual Task<Result<>> press(Command command) = 0;
};

/// What `Keyboard::type` fails with when the focus moves to another window while it types.
[[nodiscard]] inline Error focusMoved()
{
    return Error{"The focus moved to another window."};
}

} // namespace orv
