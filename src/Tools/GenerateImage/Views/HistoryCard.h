#pragma once

#include "UI/View.h"

namespace orv {

class GenerateImagePanelController;

/// What the card holds while the recent generations are listed.
View HistoryCard(GenerateImagePanelController& panel);

} // namespace orv
