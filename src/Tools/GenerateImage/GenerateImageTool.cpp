#include "Tools/GenerateImage/GenerateImageTool.h"

#include "Tools/GenerateImage/GenerateImagePanelController.h"
#include "Tools/GenerateImage/Views/GenerateImageSettingsView.h"

namespace orv {

GenerateImageTool::GenerateImageTool()
    : Tool({.id = "generate-image",
            .name = "Generate Image",
            .icon = "sparkles.rectangle.stack.fill",
            .defaultHotkey = Hotkey::controlAlt("G"),
            .requiresNetwork = true})
{
}

GenerateImageTool::~GenerateImageTool() = default;

QWidget* GenerateImageTool::makeSettingsView()
{
    return GenerateImageSettingsView(*this, GenerateImageSettings::shared());
}

void GenerateImageTool::activate()
{
    if (!m_panel)
        m_panel = std::make_unique<GenerateImagePanelController>();
    m_panel->toggle();
}

} // namespace orv
