#pragma once

#include "UI/View.h"

namespace orv {

/// Plays `resources/animations/<name>.json` once; where animations are off, it shows the last frame. An animation that
/// cannot be loaded shows nothing. Give it a size.
View LottieView(const QString& name);

} // namespace orv
