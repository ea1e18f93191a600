#pragma once

#include "Platform/Keyboard.h"
#include "Platform/Permissions.h"

namespace orv {

/// Types into whichever application has the focus, asking for the permission first where it is missing.
class KeystrokeSender {
public:
    KeystrokeSender(Keyboard& keyboard, Permissions& permissions);
    static KeystrokeSender& shared();

    /// Return is pressed only when all of the text went in.
    Task<Result<>> send(QString text, bool pressReturn);

private:
    Task<Result<>> ensurePermission();

    Keyboard& m_keyboard;
    Permissions& m_permissions;
};

/// What a palette does with a chosen command once it has hidden: it lets the focus settle and types the command.
/// One that cannot be typed is copied instead, and a toast says so.
Task<> typeCommand(QString command, bool pressReturn);

} // namespace orv
