#pragma once

#include "UI/View.h"

namespace orv {

/// The switch alone.
View Switch(const Value<QString>& name, const Binding<bool>& isOn);

/// A form's row: the title at the left, a switch at the right.
View Toggle(const Value<QString>& title, const Binding<bool>& isOn);

/// A box to tick, with its title after it.
View Checkbox(const Value<QString>& title, const Binding<bool>& isOn);

} // namespace orv
