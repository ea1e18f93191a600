#pragma once

#include "UI/View.h"

namespace orv {

/// Picks a whole number from a range, by pointer or with the arrow keys.
View Slider(const QString& name, const Binding<int>& value, int minimum, int maximum);

} // namespace orv
