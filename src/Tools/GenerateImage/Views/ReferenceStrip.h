#pragma once

#include "UI/View.h"

namespace orv {

class GenerateImagePanelController;

/// The attached photos, with the buttons that add and remove them.
View ReferenceStrip(GenerateImagePanelController& panel);

} // namespace orv
