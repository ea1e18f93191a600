#pragma once

#include "Platform/Clipboard.h"
#include "Platform/FilePicker.h"
#include "Platform/GlobalShortcuts.h"
#include "Platform/Keyboard.h"
#include "Platform/Keyring.h"
#include "Platform/NetworkMonitor.h"
#include "Platform/Permissions.h"
#include "Platform/ScreenCapture.h"
#include "Platform/Tray.h"
#include "Platform/WindowSystem.h"
#include "Platform/Workspace.h"

#include <memory>

namespace orv {

/// Every service of the desktop that Orv runs on, chosen once at start-up.
struct Desktop {
    std::unique_ptr<WindowSystem> windows;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<GlobalShortcuts> shortcuts;
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<ScreenCapture> capture;
    std::unique_ptr<Permissions> permissions;
    std::unique_ptr<Keyring> keyring;
    std::unique_ptr<NetworkMonitor> network;
    std::unique_ptr<Tray> tray;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<FilePicker> files;

    /// The back ends that fit the running session. It needs the QApplication.
    static Desktop detect();

    /// Empty until start-up assigns `detect()` to it, or a test its fakes.
    static Desktop& shared();
};

} // namespace orv
