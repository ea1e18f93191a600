#pragma once

#include "Tools/InjectMD/InjectMDSettings.h"
#include "UI/View.h"

namespace orv {

View InjectMDSettingsView(InjectMDSettings& settings);

} // namespace orv
