#pragma once

#include "UI/View.h"

namespace orv {

class GenerateImagePanelController;

/// The chips of the compose card: one set for composing, another for a result.
View ComposeFooter(GenerateImagePanelController& panel);

} // namespace orv
