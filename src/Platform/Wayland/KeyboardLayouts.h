#pragma once

#include "Platform/Freedesktop/SessionBus.h"

#include <optional>

namespace orv {

/// The desktop's own word on which of its layouts is in force. Xwayland learns a switch only while one of its windows
/// has the keyboard, and the portal may never learn it, but KWin tells on the session bus.
class KeyboardLayouts {
public:
    explicit KeyboardLayouts(std::shared_ptr<SessionBus> bus);

    /// The layout's place in the keymap, or nothing where the desktop does not tell.
    Task<std::optional<unsigned>> current();

private:
    std::shared_ptr<SessionBus> m_bus;
};

} // namespace orv
