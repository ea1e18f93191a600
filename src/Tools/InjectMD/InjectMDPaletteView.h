#pragma once

#include "Tools/InjectMD/InjectMDPaletteModel.h"
#include "Tools/Shared/Projects/ProjectRows.h"

namespace orv {

struct InjectMDActions {
    std::function<void(const MDDocument&)> onDocumentChoice;
    FolderAction onSelect;
    Action onChooseFolder;
};

View InjectMDPaletteView(const InjectMDPaletteModel& model, const InjectMDActions& actions);

} // namespace orv
