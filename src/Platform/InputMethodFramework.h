#pragma once

#include "Base/Async.h"
#include "Base/Result.h"

#include <optional>

namespace orv {

/// An input method framework, such as fcitx5 or IBus, through which the keys that Orv presses reach the focused
/// window, and whose engine may compose them into other text: Pinyin makes "ni" into "你".
class InputMethodFramework {
public:
    /// What the framework does with the keys of the focused window.
    struct State {
        QString engine; ///< The framework's name for it, as in "pinyin" or "keyboard-us".
        bool composes = false; ///< False for an engine that hands keys on as they come.
        /// False while no window has taken the focus in it: which engine the keys meet is not known then. Some windows
        /// take it only at their first key.
        bool isFocused = true;
        /// True where the keys reach the window only as the framework, or the desktop on its behalf, hands them on,
        /// whatever the engine. KWin 5.27 then gave some keys that fcitx5 handed on the state of the modifiers before
        /// or after them: `~/a|b` came as `` `/a\b ``, `hao` as `HAO`. Such text is pasted.
        bool relaysKeys = false;
        bool operator==(const State&) const = default;
    };

    virtual ~InputMethodFramework() = default;

    /// Nothing while the framework does not run; an error where it runs and does not answer.
    virtual Task<Result<std::optional<State>>> state() = 0;
    /// Gives the focused window an engine that hands keys on. `state()` tells whether it took.
    virtual Task<Result<>> stepAside() = 0;
    /// Gives the focused window that engine again.
    virtual Task<Result<>> restore(State state) = 0;
};

} // namespace orv
