#pragma once

#include "UI/View.h"

namespace orv {

/// A searchable grid of every command icon, with a ring around the one called `selectedID`.
View IconPickerGrid(const QString& selectedID, const std::function<void(const QString& id)>& onChoose);

} // namespace orv
