#pragma once

#include "Tools/Boilerplates/BoilerplateStore.h"
#include "Tools/Boilerplates/BoilerplatesSettings.h"
#include "UI/Kit.h"

namespace orv {

/// The workspace folder and the list of templates. Every change takes effect at once.
View BoilerplatesSettingsView(BoilerplateStore& store, BoilerplatesSettings& settings);

} // namespace orv
