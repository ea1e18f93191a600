#pragma once

#include "Core/Panels/PalettePanel.h"

namespace orv {

namespace WindowShimmer {

/// Draws the user's eye to a panel with a ring that pulses around its card for a little over a second.
void flash(PalettePanel& around);

} // namespace WindowShimmer

} // namespace orv
