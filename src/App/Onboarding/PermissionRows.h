#pragma once

#include "UI/View.h"

namespace orv {

/// The live state of both permissions, with a way to ask for each. It keeps itself current.
View PermissionRows();

} // namespace orv
