#pragma once

#include "UI/Value.h"

namespace orv {

/// The "Launch at login" switch. It shows the autostart entry's true state, so it springs back when a change fails.
Binding<bool> launchAtLogin();

} // namespace orv
