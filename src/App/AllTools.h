#pragma once

#include "Core/Framework/ToolRegistry.h"

namespace orv {

/// Makes every tool, in registration order, which is also the launcher's until the user arranges it.
QList<ToolItem> makeAllTools();

} // namespace orv
