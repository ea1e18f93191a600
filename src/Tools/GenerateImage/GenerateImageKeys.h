#pragma once

#include "UI/KeyTable.h"

namespace orv {

class GenerateImagePanelController;

/// The keys of the stage that the panel is in now. Any other key goes on to the prompt field.
KeyTable generateImageKeys(GenerateImagePanelController& panel);

} // namespace orv
