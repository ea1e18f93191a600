#pragma once

#include "Platform/Keyring.h"
#include "Platform/Keystrokes.h"
#include "Platform/Waiting.h"
#include "Platform/Wayland/Consent.h"
#include "Platform/Wayland/Portal.h"

namespace orv {

/// A key by the kernel's code, and the code of the modifier that is held for it (0 for none).
struct KeyCodeStroke {
    int code = 0;
    int modifier = 0;
};

/// A keyboard lent by the RemoteDesktop portal. The session starts at first need and then stays. Where the portal can
/// remember the user's consent, the token for that is kept in the keyring.
class RemoteDesktop : public Consent {
public:
    RemoteDesktop(std::shared_ptr<SessionBus> bus, Keyring& keyring);

    Task<Result<>> request() override;
    bool isRemembered() const override;
    /// The desktop drops, without a word, a symbol that the user's layout lacks.
    Task<Result<>> press(Keystrokes strokes);
    /// Keys by their place, which the desktop maps through the layout in force.
    Task<Result<>> press(std::vector<KeyCodeStroke> strokes);
    /// Presses `stroke`, and lets go of its modifier once `taken` is resolved, or at the latest after `limit`. GNOME
    /// Shell hands a key that an input method has declined to the application late, after a modifier let go of at
    /// once, and Shift+Insert then arrived as a bare Insert.
    Task<Result<>> pressHolding(Keystroke stroke, Deferred<bool> taken, std::chrono::milliseconds limit);

private:
    Task<> probe();
    Task<Result<>> start(Portal::Session session);
    struct KeyChange;
    Task<Result<>> change(std::vector<KeyChange> changes);
    Task<Result<Variant>> setKey(KeyChange change);
    void forgetSession();

    Portal m_portal;
    Keyring& m_keyring;
    Turnstile m_requests;
    int m_version = 0;
    QString m_restoreToken;
    std::optional<Portal::Session> m_session;
};

} // namespace orv
