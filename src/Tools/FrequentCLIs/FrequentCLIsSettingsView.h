#pragma once

#include "Tools/FrequentCLIs/CommandStore.h"
#include "UI/View.h"

namespace orv {

/// The editable list of saved commands. It selects, shows and focuses the command that `focusCommandID` names, and
/// then clears that.
View FrequentCLIsSettingsView(CommandStore& store, Published<std::optional<QUuid>>& focusCommandID);

} // namespace orv
