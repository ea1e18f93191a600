#pragma once

#include "UI/View.h"

namespace orv {

// The tabs of the Settings window that are forms.

View GeneralTab();
View NotificationsTab();
View LauncherTab();
View PrivacyTab();

} // namespace orv
