#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/InjectMD/InjectMDPaletteController.h"

namespace orv {

/// Writes an instruction file such as AGENTS.md into a project.
class InjectMDTool : public Tool {
public:
    InjectMDTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;

    std::optional<InjectMDPaletteController> m_palette;
};

} // namespace orv
