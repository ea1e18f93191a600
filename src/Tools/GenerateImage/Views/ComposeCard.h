#pragma once

#include "UI/View.h"

namespace orv {

class GenerateImagePanelController;

/// What the card holds while the user composes, waits and looks at the result.
View ComposeCard(GenerateImagePanelController& panel);

} // namespace orv
