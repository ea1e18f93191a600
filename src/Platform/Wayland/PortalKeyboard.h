#pragma once

#include "Platform/Clipboard.h"
#include "Platform/Wayland/KeyboardLayouts.h"
#include "Platform/Wayland/RemoteDesktop.h"
#include "Platform/Wayland/XwaylandWindowSystem.h"

namespace orv {

/// Types through the RemoteDesktop portal. That reaches only what the user's layout has, and under their Caps Lock and
/// modifiers, so any text that might come out wrong is pasted instead, and the clipboard put back. Keys go by their
/// place in the layout in force, as a portal may look symbols up in another.
class PortalKeyboard : public Keyboard {
public:
    PortalKeyboard(std::shared_ptr<RemoteDesktop> remote, std::shared_ptr<SessionBus> bus, Clipboard& clipboard,
                   const XwaylandWindowSystem& windows);

    Task<Result<>> type(QString text) override;
    Task<Result<>> paste(QString text) override;
    Task<Result<>> press(Command command) override;

private:
    enum class Keys { WherePossible, Never };

    Task<Result<>> deliver(QString text, Keys keys);
    Task<Result<>> prepare();
    /// Stops, and fails, when the focus moves to another window in between.
    Task<Result<>> pressWhileFocused(std::vector<KeyCodeStroke> strokes);

    std::shared_ptr<RemoteDesktop> m_remote;
    KeyboardLayouts m_layouts;
    Clipboard& m_clipboard;
    const XwaylandWindowSystem& m_windows;
    Turnstile m_requests;
    bool m_hasCopiedSelection = false; ///< The next text is then meant to replace it.
};

} // namespace orv
