#pragma once

#include "UI/View.h"

namespace orv {

class GenerateImageModel;

/// The three models as tiles that float without a card.
View ModelChooser(GenerateImageModel& model);

} // namespace orv
