#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/KavoHistory/KavoHistoryPaletteController.h"

namespace orv {

/// Resumes a recent Claude Code or Codex session in the terminal that has the focus.
class KavoHistoryTool : public Tool {
public:
    KavoHistoryTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;

    std::optional<KavoHistoryPaletteController> m_palette;
};

} // namespace orv
