#pragma once

#include "UI/View.h"

namespace orv {

class Updater;

/// What the updater is doing or has found, and what the user can do about it.
View UpdateView(Updater& updater, const Action& close);

} // namespace orv
