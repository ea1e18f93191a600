#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/FrequentCLIs/CLIPaletteController.h"

namespace orv {

/// Types a saved shell command into whichever application has the focus.
class FrequentCLIsTool : public Tool {
public:
    FrequentCLIsTool();

    QWidget* makeSettingsView() override;
    void flush() override { m_store.flush(); }

private:
    void activate() override { m_palette.toggle(); }
    void showEditor(const CLICommand& command);

    CommandStore m_store;
    CLIPaletteController m_palette;
    /// The command that the editor page is to bring into view.
    Published<std::optional<QUuid>> m_focusCommandID;
};

} // namespace orv
