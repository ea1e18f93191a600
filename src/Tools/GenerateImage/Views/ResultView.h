#pragma once

#include "UI/View.h"

namespace orv {

class GenerateImageModel;

/// The model's result, with what became of it.
View ResultView(const GenerateImageModel& model);

} // namespace orv
