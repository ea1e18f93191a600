#include "Platform/OwnWindowGuard.h"

#include "Base/Log.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

namespace orv {
namespace {

constexpr auto focusCheckInterval = 20ms;

} // namespace

OwnWindowGuard::OwnWindowGuard(std::unique_ptr<Keyboard> keyboard, FocusProbe hasOwnFocus,
                               std::chrono::milliseconds patience)
    : m_keyboard(std::move(keyboard))
    , m_hasOwnFocus(std::move(hasOwnFocus))
    , m_patience(patience)
{
}

Task<Result<>> OwnWindowGuard::type(QString text)
{
    return guarded([this, text = std::move(text)] { return m_keyboard->type(text); });
}

Task<Result<>> OwnWindowGuard::paste(QString text)
{
    return guarded([this, text = std::move(text)] { return m_keyboard->paste(text); });
}

Task<Result<>> OwnWindowGuard::press(Command command)
{
    // Return or a paste would act in Orv's window; Ctrl alone and a copy change nothing there.
    const bool typesNothing = command == Command::Control || command == Command::Copy;
    return guarded([this, command] { return m_keyboard->press(command); }, typesNothing ? Check::No : Check::Yes);
}

Task<Result<>> OwnWindowGuard::guarded(std::function<Task<Result<>>()> request, Check check)
{
    const Turnstile::Turn turn = co_await m_requests.enter();
    if (check == Check::Yes && !co_await focusIsElsewhere()) {
        logLine("Nothing was typed: a window of Orv's own had the keyboard.");
        co_return Error{"A window of Orv's own had the keyboard, not yours, so nothing was typed."};
    }
    co_return co_await request();
}

Task<bool> OwnWindowGuard::focusIsElsewhere()
{
    const QDeadlineTimer deadline(m_patience);
    while (m_hasOwnFocus()) {
        if (deadline.hasExpired())
            co_return false;
        co_await delay(focusCheckInterval);
    }
    co_return true;
}

bool ownWindowHasFocus(const WindowSystem& windows)
{
    // The X server knows at once; Qt learns of a change from its events, later.
    const FocusedWindow focused = windows.focusedWindow();
    if (focused.isKnown())
        return focused.belongsToOrv;
    // A native window of the compositor's, or none, as far as Xwayland tells. A window that has hidden, such as the
    // palette that has just closed, cannot have the keyboard any more, whatever Qt still says.
    const QWindow* window = QGuiApplication::focusWindow();
    return window && window->isVisible();
}

} // namespace orv
