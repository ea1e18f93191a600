#pragma once

#include "Platform/GlobalShortcuts.h"
#include "Platform/Waiting.h"
#include "Platform/Wayland/Portal.h"

#include <QDeadlineTimer>

namespace orv {

/// Hot keys through the GlobalShortcuts portal. Where there is none it binds nothing, and the user binds `orv --press`.
///
/// The portal takes all shortcuts at once and may show a dialog for them. So one that is unbound is only ignored, and
/// the desktop is asked again only for a combination that it has not been given.
class PortalShortcuts : public GlobalShortcuts {
public:
    explicit PortalShortcuts(std::shared_ptr<SessionBus> bus);

    void bind(const Shortcut& shortcut) override;
    void unbind(const QString& id) override { m_wanted.remove(id); }

private:
    Task<> update();
    Task<Result<Variant>> openSession(Variant shortcuts);
    [[nodiscard]] bool hasNewShortcuts() const;
    void onKey(const Variant& arguments, bool isDown);

    std::shared_ptr<SessionBus> m_bus;
    Portal m_portal;
    std::optional<bool> m_isAvailable;
    QTimer m_updateSoon;
    Turnstile m_updates;
    QMap<QString, Shortcut> m_wanted;
    QMap<QString, Shortcut> m_given;
    std::optional<Portal::Session> m_session;
    std::array<SessionBus::Registration, 2> m_keySignals;
    QString m_heldID;
    QDeadlineTimer m_repeatsUntil;
};

} // namespace orv
