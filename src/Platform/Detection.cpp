#include "Base/BuildSettings.h"
#include "Platform/Desktop.h"
#include "Platform/Freedesktop/BusAddress.h"
#include "Platform/Freedesktop/DesktopTray.h"
#include "Platform/Freedesktop/DesktopWorkspace.h"
#include "Platform/Freedesktop/GioNetworkMonitor.h"
#include "Platform/Freedesktop/SecretServiceKeyring.h"
#include "Platform/ThreadedKeyboard.h"
#include "Platform/X11/EmbeddedTrayIcon.h"
#include "Platform/X11/Typist.h"
#include "Platform/X11/X11Clipboard.h"
#include "Platform/X11/X11Permissions.h"
#include "Platform/X11/X11ScreenCapture.h"
#include "Platform/X11/X11Shortcuts.h"
#include "Platform/X11/X11WindowSystem.h"

#include <QStandardPaths>

namespace orv {

Desktop Desktop::detect()
{
    const auto bus = std::make_shared<SessionBus>(sessionBusAddress());
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {
        .windows = std::make_unique<X11WindowSystem>(),
        .clipboard = std::make_unique<X11Clipboard>(),
        .shortcuts = std::make_unique<X11Shortcuts>(),
        .keyboard = std::make_unique<ThreadedKeyboard>(x11::pressKeys),
        .capture = std::make_unique<X11ScreenCapture>(),
        .permissions = std::make_unique<X11Permissions>(),
        .keyring = std::make_unique<SecretServiceKeyring>(BuildSettings::appID.value()),
        .network = std::make_unique<GioNetworkMonitor>(),
        .tray = std::make_unique<DesktopTray>(bus, [] { return std::make_unique<EmbeddedTrayIcon>(); }),
        .workspace = std::make_unique<DesktopWorkspace>(bus, configHome),
    };
}

} // namespace orv
