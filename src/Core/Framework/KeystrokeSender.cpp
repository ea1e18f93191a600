#include "Core/Framework/KeystrokeSender.h"

#include "Core/Panels/ToastController.h"
#include "Platform/Desktop.h"

namespace orv {

KeystrokeSender::KeystrokeSender(Keyboard& keyboard, Permissions& permissions)
    : m_keyboard(keyboard)
    , m_permissions(permissions)
{
}

KeystrokeSender& KeystrokeSender::shared()
{
    static auto* sender = new KeystrokeSender(*Desktop::shared().keyboard, *Desktop::shared().permissions);
    return *sender;
}

Task<Result<>> KeystrokeSender::send(QString text, bool pressReturn)
{
    Result<> outcome = co_await ensurePermission();
    if (outcome && !text.isEmpty())
        outcome = co_await m_keyboard.type(text);
    if (outcome && pressReturn) {
        // Terminal programs take a Return that arrives together with the text for part of a paste.
        co_await delay(80ms);
        outcome = co_await m_keyboard.press(Keyboard::Command::Return);
    }
    co_return outcome;
}

Task<Result<>> KeystrokeSender::ensurePermission()
{
    if (m_permissions.isGranted(Permission::Accessibility))
        co_return Done{};
    co_return co_await m_permissions.request(Permission::Accessibility);
}

Task<> typeCommand(QString command, bool pressReturn)
{
    co_await delay(120ms);
    const Result<> typed = co_await KeystrokeSender::shared().send(command, pressReturn);
    if (typed)
        co_return;

    Desktop::shared().clipboard->writeText(command);
    ToastController::shared().show({.icon = "exclamationmark.triangle.fill",
                                    .iconColor = Theme::orange,
                                    .title = "Couldn't type the command — copied it instead",
                                    .detail = typed.error().message,
                                    .detailLineLimit = 3,
                                    .detailMonospaced = false},
                                   8s);
}

} // namespace orv
