#pragma once

#include "UI/Kit.h"

namespace orv {

class BoilerplatesPanelController;

/// The three stages of the panel: floating tiles, the card that asks for a name, and the card of the new project.
View BoilerplatesView(BoilerplatesPanelController& panel);

} // namespace orv
