#pragma once

#include "UI/Kit.h"

namespace orv {

/// The button that records a tool's shortcut, the one that removes it, and any complaint. While it records, every key
/// press of the application goes to it.
View HotkeyRecorderView(const QString& toolID);

} // namespace orv
