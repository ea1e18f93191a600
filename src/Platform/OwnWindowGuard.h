#pragma once

#include "Platform/Keyboard.h"
#include "Platform/Waiting.h"
#include "Platform/WindowSystem.h"

#include <functional>
#include <memory>

namespace orv {

/// Keeps what Orv types out of its own windows. When a palette closes, the desktop may give the keyboard to another of
/// Orv's windows (the welcome, Settings) and not to the user's: a text typed there never reaches the user and may
/// change Orv's settings. A request waits a moment for the focus to move on, and fails without a key if it does not,
/// so that the caller copies the text instead. Ctrl alone, and the copy of a selection, type nothing and go through.
class OwnWindowGuard : public Keyboard {
public:
    /// Whether one of Orv's windows has the keyboard now.
    using FocusProbe = std::function<bool()>;

    OwnWindowGuard(std::unique_ptr<Keyboard> keyboard, FocusProbe hasOwnFocus,
                   std::chrono::milliseconds patience = 500ms);

    Task<Result<>> type(QString text) override;
    Task<Result<>> paste(QString text) override;
    Task<Result<>> press(Command command) override;

private:
    enum class Check { Yes, No };
    Task<Result<>> guarded(std::function<Task<Result<>>()> request, Check check = Check::Yes);
    Task<bool> focusIsElsewhere();

    std::unique_ptr<Keyboard> m_keyboard;
    FocusProbe m_hasOwnFocus;
    std::chrono::milliseconds m_patience;
    Turnstile m_requests;
};

/// Whether one of Orv's windows has the keyboard: as the window system tells where it knows, as Qt does elsewhere.
[[nodiscard]] bool ownWindowHasFocus(const WindowSystem& windows);

} // namespace orv
