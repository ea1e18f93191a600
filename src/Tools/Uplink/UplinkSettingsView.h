#pragma once

#include "Core/Service/Service.h"
#include "Tools/Uplink/UplinkSettings.h"
#include "UI/View.h"

namespace orv {

/// The body of Image to URL's settings page.
View UplinkSettingsView(UplinkSettings& settings, Service& service);

} // namespace orv
