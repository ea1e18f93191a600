#pragma once

#include "Platform/Permissions.h"

namespace orv {

/// One permission of a Wayland desktop. It is `changed` with its status.
class Consent : public Observable {
public:
    using Status = Permissions::Status;

    /// Unavailable until the desktop has said otherwise.
    [[nodiscard]] Status status() const { return m_status; }
    /// Makes sure of it, through the desktop's own dialog where there is one.
    virtual Task<Result<>> request() = 0;
    [[nodiscard]] virtual bool isRemembered() const { return true; }

protected:
    void setStatus(Status status) { publish(m_status, status); }

private:
    Status m_status = Status::Unavailable;
};

/// What a desktop gives without asking.
class StandingConsent : public Consent {
public:
    StandingConsent() { setStatus(Status::Granted); }
    Task<Result<>> request() override { co_return Done{}; }
};

/// The permissions as the consents that the back ends work under.
class WaylandPermissions : public Permissions {
public:
    WaylandPermissions(std::shared_ptr<Consent> keys, std::shared_ptr<Consent> screen)
        : m_consents{{Permission::Accessibility, std::move(keys)}, {Permission::ScreenRecording, std::move(screen)}}
    {
        for (const std::shared_ptr<Consent>& consent : std::as_const(m_consents))
            connect(consent.get(), &Observable::changed, this, &Observable::changed);
    }

    Status status(Permission permission) const override { return m_consents[permission]->status(); }
    Task<Result<>> request(Permission permission) override { return m_consents[permission]->request(); }
    bool isRemembered(Permission permission) const override { return m_consents[permission]->isRemembered(); }

private:
    QMap<Permission, std::shared_ptr<Consent>> m_consents;
};

} // namespace orv
