#pragma once

#include "Platform/ScreenCapture.h"
#include "Platform/Wayland/Consent.h"
#include "Platform/Wayland/Portal.h"

namespace orv {

/// Pictures of the whole desktop from the Screenshot portal. The file that it leaves is deleted at once.
class Screenshots : public Consent {
public:
    explicit Screenshots(std::shared_ptr<SessionBus> bus);

    Task<Result<>> request() override;
    Task<Result<QImage>> take();

private:
    Task<> probe();
    Task<std::optional<bool>> storedDecision();

    std::shared_ptr<SessionBus> m_bus;
    Portal m_portal;
};

/// Cuts the area out of a picture of the whole desktop.
class PortalScreenCapture : public ScreenCapture {
public:
    explicit PortalScreenCapture(std::shared_ptr<Screenshots> screenshots);

    Task<Result<QImage>> capture(QScreen* screen, QRectF area) override;

private:
    std::shared_ptr<Screenshots> m_screenshots;
};

} // namespace orv
