#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/Boilerplates/BoilerplatesPanelController.h"

namespace orv {

/// Creates a new project folder from a template.
class BoilerplatesTool : public Tool {
public:
    BoilerplatesTool();

    QWidget* makeSettingsView() override;

private:
    void activate() override;

    std::optional<BoilerplatesPanelController> m_palette;
};

} // namespace orv
