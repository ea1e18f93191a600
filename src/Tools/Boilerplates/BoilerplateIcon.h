#pragma once

#include "Tools/Boilerplates/Boilerplate.h"
#include "UI/Kit.h"

namespace orv {

/// A template's artwork or symbol, in a square.
View BoilerplateIcon(const Boilerplate& boilerplate, int size);

} // namespace orv
