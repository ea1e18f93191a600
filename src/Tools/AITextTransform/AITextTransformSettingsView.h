#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/AITextTransform/AITextTransformSettings.h"
#include "UI/View.h"

namespace orv {

View AITextTransformSettingsView(const Tool& tool, AITextTransformSettings& settings);

} // namespace orv
