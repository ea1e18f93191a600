#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/Promptify/PromptifySettings.h"
#include "UI/View.h"

namespace orv {

View PromptifySettingsView(const Tool& tool, PromptifySettings& settings);

} // namespace orv
