#pragma once

/// The check before every region selection. Each function is true when the screen may be captured; otherwise it asks
/// the desktop for the permission, without waiting for the answer.
namespace orv::ScreenRecording {

/// It leaves the explaining to the desktop's dialog, and shows the toast only where there is none.
bool checkOrRequest();

/// It always shows the toast, and opens the Permissions window.
bool checkOrExplain();

} // namespace orv::ScreenRecording
