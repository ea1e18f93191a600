#pragma once

#include "Tools/Shared/CommandIcon.h"
#include "UI/View.h"

namespace orv {

/// A rounded square in the brand's colour, bearing its monogram.
View CommandIconTile(const Value<CommandIcon>& icon, int size);

} // namespace orv
