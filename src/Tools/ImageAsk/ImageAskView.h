#pragma once

#include "Tools/ImageAsk/ImageAskModel.h"
#include "UI/View.h"

namespace orv {

/// The card of Image Ask: the capture, large until the first question and small beside the field all along.
View ImageAskView(ImageAskModel& model);

} // namespace orv
