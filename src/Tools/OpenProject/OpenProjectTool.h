#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/OpenProject/OpenProjectPaletteController.h"

namespace orv {

/// Opens a folder that a coding agent worked in, with the user's terminal or editor.
class OpenProjectTool : public Tool {
public:
    OpenProjectTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;

    std::optional<OpenProjectPaletteController> m_palette;
};

} // namespace orv
