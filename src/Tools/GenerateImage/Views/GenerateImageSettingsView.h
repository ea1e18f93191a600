#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/GenerateImage/Choices/GenerateImageSettings.h"
#include "UI/View.h"

namespace orv {

/// The tool's page in the Tools window.
View GenerateImageSettingsView(const Tool& tool, GenerateImageSettings& settings);

} // namespace orv
