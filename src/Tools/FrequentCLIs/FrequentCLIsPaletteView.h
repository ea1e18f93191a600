#pragma once

#include "Tools/FrequentCLIs/PaletteModel.h"
#include "UI/View.h"

namespace orv {

using CommandAction = std::function<void(const CLICommand&)>;

View FrequentCLIsPaletteView(const PaletteModel& model, const CommandAction& onSelect, const CommandAction& onEdit);

} // namespace orv
