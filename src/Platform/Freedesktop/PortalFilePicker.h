#pragma once

#include "Platform/FilePicker.h"
#include "Platform/Wayland/Portal.h"

namespace orv {

/// The desktop portal's file chooser, on X11 and on Wayland alike: GNOME's, KDE's or GTK's own dialog.
class PortalFilePicker : public FilePicker {
public:
    explicit PortalFilePicker(std::shared_ptr<SessionBus> bus);

    Task<Result<QStringList>> choose(Request request) override;

private:
    Portal m_portal;
    std::optional<int> m_version; ///< 0 where there is none; asked at the first choice.
};

} // namespace orv
