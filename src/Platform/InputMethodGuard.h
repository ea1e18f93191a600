#pragma once

#include "Platform/InputMethodFramework.h"
#include "Platform/Keyboard.h"
#include "Platform/Waiting.h"

#include <QTimer>

#include <memory>
#include <vector>

namespace orv {

/// Types through another keyboard while every input method that would compose the keys into other text steps aside,
/// and gives each back the engine that it had once the keys have had time to arrive. Where one cannot be made to step
/// aside, nothing is typed. Where one hands the keys on to the window itself, the text is pasted.
class InputMethodGuard : public Keyboard {
public:
    using Methods = std::vector<std::shared_ptr<InputMethodFramework>>;

    /// Requests that follow one another within `linger`, such as a text and its Return 80 ms later, are one stretch of
    /// typing. The user's engine is back `linger` after the last: someone who goes on typing in their own language at
    /// once would type Latin letters until then. A request that comes later only sets the engine aside again.
    InputMethodGuard(std::unique_ptr<Keyboard> keyboard, Methods methods, std::chrono::milliseconds linger = 150ms);
    ~InputMethodGuard() override;
    Q_DISABLE_COPY_MOVE(InputMethodGuard)

    Task<Result<>> type(QString text) override;
    Task<Result<>> press(Command command) override;

private:
    using SetAside = std::vector<std::pair<std::shared_ptr<InputMethodFramework>, InputMethodFramework::State>>;

    Task<Result<>> guarded(std::function<Task<Result<>>()> request);
    Task<Result<>> stepAside();
    Task<> restoreWhenIdle();
    static Task<> restore(SetAside methods);

    std::unique_ptr<Keyboard> m_keyboard;
    Methods m_methods;
    std::chrono::milliseconds m_linger;
    SetAside m_setAside; ///< With the state in which the user left each.
    bool m_keysAreRelayed = false; ///< By a framework that serves the focused window, as the last step aside found.
    Turnstile m_requests;
    QTimer m_restore;
};

} // namespace orv
