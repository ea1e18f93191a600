#pragma once

#include "Tools/Shared/Projects/OpenProjectSettings.h"
#include "UI/View.h"

namespace orv {

View OpenProjectSettingsView(OpenProjectSettings& settings);

} // namespace orv
