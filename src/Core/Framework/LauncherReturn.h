#pragma once

namespace orv {

/// Tells the panel that opens next that the launcher summoned it, so that Escape leads back there.
namespace LauncherReturn {

/// Raises the flag for a second and a half.
void arm();
/// Whether the flag is up. Asking lowers it.
bool consume();

} // namespace LauncherReturn

} // namespace orv
