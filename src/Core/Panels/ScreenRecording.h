#pragma once

#include "Base/Async.h"

/// The permission behind every region selection. Where it is missing, each of these shows the toast and gives false.
namespace orv::ScreenRecording {

/// Asks the desktop if need be, and waits for the answer. Some desktops allow it without a question to the user.
Task<bool> obtain();

/// For a panel that is about to step aside: false only where there is nobody to ask. The selection does the asking.
bool checkOrRequest();

/// Like `obtain`, and a refusal also opens the Permissions window.
Task<bool> checkOrExplain();

/// After a failed capture: shows the toast if that was because the desktop has taken the permission back.
void explainIfRevoked();

} // namespace orv::ScreenRecording
