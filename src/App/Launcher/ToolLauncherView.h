#pragma once

#include "App/Launcher/LauncherGrid.h"
#include "UI/View.h"

namespace orv {

/// What the launcher's card holds: the typed filter, one page of tiles, the page dots, and the hints and sort menu.
View ToolLauncherView(const LauncherContext& context);

} // namespace orv
