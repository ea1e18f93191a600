#pragma once

#include "UI/View.h"

namespace orv {

/// Work of unknown length. It turns only while it is on screen. 16 is the small size, 28 the regular one.
View Spinner(int size = 16);

/// A capsule, filled from the left to `fraction` in the inherited colour: the accent, unless `color` says otherwise.
View ProgressBar(const Value<double>& fraction, Motion motion = {});

} // namespace orv
