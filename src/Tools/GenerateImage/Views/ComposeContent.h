#pragma once

#include "UI/View.h"

namespace orv {

class GenerateImagePanelController;

/// The middle of the compose card: the result, the wait for it, an error, or what to do next.
View ComposeContent(GenerateImagePanelController& panel);

} // namespace orv
