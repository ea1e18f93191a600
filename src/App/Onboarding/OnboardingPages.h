#pragma once

#include "UI/View.h"

namespace orv {

// What fills the first-run window. Each is built anew whenever it is shown, and plays its entrance then.

/// Calls `onDone` once: at the first click, or when the animation has played.
View IntroSplash(Action onDone);

View WelcomeStep();
View PrivacyStep(const Binding<bool>& privacyAccepted);
View PermissionsStep();
View ReadyStep(const Binding<bool>& launchAtLogin);

} // namespace orv
