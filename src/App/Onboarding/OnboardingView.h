#pragma once

#include "UI/View.h"

namespace orv {

class OnboardingModel;

/// The first-run window's content: the intro, and then the pages between their progress bar and their buttons.
View OnboardingView(OnboardingModel& model);

} // namespace orv
