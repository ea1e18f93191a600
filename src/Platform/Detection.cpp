#include "Base/BuildSettings.h"
#include "Platform/Desktop.h"
#include "Platform/Freedesktop/BusAddress.h"
#include "Platform/Freedesktop/DesktopTray.h"
#include "Platform/Freedesktop/DesktopWorkspace.h"
#include "Platform/Freedesktop/Fcitx5InputMethod.h"
#include "Platform/Freedesktop/GioNetworkMonitor.h"
#include "Platform/Freedesktop/IBusInputMethod.h"
#include "Platform/Freedesktop/PortalFilePicker.h"
#include "Platform/Freedesktop/SecretServiceKeyring.h"
#include "Platform/InputMethodGuard.h"
#include "Platform/OwnWindowGuard.h"
#include "Platform/ThreadedKeyboard.h"
#include "Platform/Wayland/CompositorKeyboard.h"
#include "Platform/Wayland/DataControlClipboard.h"
#include "Platform/Wayland/Portal.h"
#include "Platform/Wayland/PortalKeyboard.h"
#include "Platform/Wayland/PortalScreenCapture.h"
#include "Platform/Wayland/PortalShortcuts.h"
#include "Platform/Wayland/VirtualKeyboard.h"
#include "Platform/X11/EmbeddedTrayIcon.h"
#include "Platform/X11/KeyboardLayout.h"
#include "Platform/X11/Typist.h"
#include "Platform/X11/X11Clipboard.h"
#include "Platform/X11/X11Permissions.h"
#include "Platform/X11/X11ScreenCapture.h"
#include "Platform/X11/X11Shortcuts.h"
#include "Platform/X11/X11WindowSystem.h"

#include <QStandardPaths>

namespace orv {
namespace {

/// IBus's engine of the layout in force hands keys on. Orv's windows are X11 windows everywhere, and on Wayland
/// Xwayland keeps the compositor's layout, which the desktop derives from the user's input source.
std::shared_ptr<InputMethodFramework> ibusInputMethod(IBusInputMethod::Keys keys)
{
    const auto layout = []() -> std::optional<ibus::Layout> {
        const std::optional<x11::KeyboardLayout> inForce = x11::layoutInForce(x11::Connection::ofQt());
        if (!inForce)
            return std::nullopt;
        return ibus::Layout{.name = inForce->name, .variant = inForce->variant};
    };
    return std::make_shared<IBusInputMethod>(layout, keys);
}

/// Keys pass through whichever input method runs, on X11 and on Wayland alike.
std::unique_ptr<Keyboard> throughInputMethods(std::unique_ptr<Keyboard> keyboard,
                                              const std::shared_ptr<SessionBus>& bus,
                                              IBusInputMethod::Keys ibusKeys = IBusInputMethod::Keys::FromTheWindow)
{
    InputMethodGuard::Methods methods{ibusInputMethod(ibusKeys), std::make_shared<Fcitx5InputMethod>(bus)};
    return std::make_unique<InputMethodGuard>(std::move(keyboard), std::move(methods));
}

void addX11Services(Desktop& desktop, const std::shared_ptr<SessionBus>& bus)
{
    auto handover = std::make_shared<x11::FocusHandover>();
    desktop.windows = std::make_unique<X11WindowSystem>(handover);
    desktop.clipboard = std::make_unique<X11Clipboard>();
    desktop.shortcuts = std::make_unique<X11Shortcuts>(
        handover, [fcitx5 = std::make_shared<Fcitx5InputMethod>(bus)](xcb_window_t window) {
            return fcitx5->waitUntilServing(window, 3s);
        });
    desktop.keyboard = throughInputMethods(std::make_unique<ThreadedKeyboard>(x11::pressKeys), bus);
    desktop.capture = std::make_unique<X11ScreenCapture>();
    desktop.permissions = std::make_unique<X11Permissions>();
}

/// The windows stay on Xwayland; every other service is chosen by what the compositor offers.
void addWaylandServices(Desktop& desktop, std::unique_ptr<wayland::Compositor> compositor,
                        const std::shared_ptr<SessionBus>& bus)
{
    const bool hasVirtualKeyboard = wayland::offersVirtualKeyboard(*compositor);
    auto windows = std::make_unique<XwaylandWindowSystem>(wayland::Compositor::connect());

    desktop.clipboard = std::make_unique<X11Clipboard>();
    if (DataControlClipboard::isOfferedBy(*compositor))
        desktop.clipboard = std::make_unique<DataControlClipboard>(std::move(compositor), std::move(desktop.clipboard));

    std::shared_ptr<Consent> keys;
    if (hasVirtualKeyboard) {
        keys = std::make_shared<StandingConsent>();
        desktop.keyboard =
            throughInputMethods(std::make_unique<CompositorKeyboard>(wayland::pressKeys, *desktop.clipboard), bus);
    } else {
        const auto remote = std::make_shared<RemoteDesktop>(bus, *desktop.keyring);
        keys = remote;
        desktop.keyboard =
            throughInputMethods(std::make_unique<PortalKeyboard>(remote, bus, *desktop.clipboard, *windows), bus,
                                IBusInputMethod::Keys::FromTheDesktop);
    }

    const auto screenshots = std::make_shared<Screenshots>(bus);
    desktop.capture = std::make_unique<PortalScreenCapture>(screenshots);
    desktop.permissions = std::make_unique<WaylandPermissions>(keys, screenshots);
    // The portal knows a connection by the id that it was first given, and GNOME binds no shortcuts for a program
    // without one. The shortcuts have a connection of their own, so that the consents that the other portals keep
    // for Orv stay under the name that they were given for.
    const auto shortcutsBus = std::make_shared<SessionBus>(sessionBusAddress());
    Portal::introduce(shortcutsBus, BuildSettings::appID.value());
    desktop.shortcuts = std::make_unique<PortalShortcuts>(shortcutsBus);
    desktop.windows = std::move(windows);
}

} // namespace

Desktop Desktop::detect()
{
    const auto bus = std::make_shared<SessionBus>(sessionBusAddress());
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    Desktop desktop{
        .keyring = std::make_unique<SecretServiceKeyring>(BuildSettings::appID.value()),
        .network = std::make_unique<GioNetworkMonitor>(),
        .tray = std::make_unique<DesktopTray>(bus, [] { return std::make_unique<EmbeddedTrayIcon>(); }),
        .workspace = std::make_unique<DesktopWorkspace>(bus, configHome),
        .files = std::make_unique<PortalFilePicker>(bus),
    };

    // An X11 session can inherit WAYLAND_DISPLAY from one that the same user has open elsewhere.
    auto compositor = qgetenv("XDG_SESSION_TYPE") == "x11" ? nullptr : wayland::Compositor::connect();
    if (compositor)
        addWaylandServices(desktop, std::move(compositor), bus);
    else
        addX11Services(desktop, bus);

    // Every keyboard, so that none types into a window of Orv's own. The window system outlives the keyboard.
    desktop.keyboard = std::make_unique<OwnWindowGuard>(
        std::move(desktop.keyboard), [windows = desktop.windows.get()] { return ownWindowHasFocus(*windows); });
    return desktop;
}

} // namespace orv
