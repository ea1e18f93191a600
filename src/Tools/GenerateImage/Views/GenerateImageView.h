#pragma once

#include "UI/View.h"

namespace orv {

class GenerateImagePanelController;

/// The whole panel: the stage that the model is in, as a place to drop photos on.
View GenerateImageView(GenerateImagePanelController& panel);

} // namespace orv
