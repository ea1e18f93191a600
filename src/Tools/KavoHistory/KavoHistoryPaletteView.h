#pragma once

#include "Tools/KavoHistory/KavoHistoryPaletteModel.h"
#include "UI/View.h"

namespace orv {

View KavoHistoryPaletteView(const KavoHistoryPaletteModel& model,
                            const std::function<void(const KavoSession&)>& onSelect);

} // namespace orv
