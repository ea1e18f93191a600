#pragma once

#include "UI/View.h"

namespace orv {

/// A searchable list of every tool, beside the settings page of the selected one.
View ToolsSettingsView();

} // namespace orv
