#pragma once

#include "Tools/OpenProject/OpenProjectPaletteModel.h"
#include "Tools/Shared/Projects/ProjectRows.h"

namespace orv {

struct OpenProjectActions {
    FolderAction onSelect;
    std::function<void(const CommandPreset&)> onCommandChoice;
    Action onOpenSettings;
};

View OpenProjectPaletteView(const OpenProjectPaletteModel& model, const OpenProjectActions& actions);

} // namespace orv
