#pragma once

#include "Base/Observable.h"
#include "UI/View.h"

namespace orv {

enum class SettingsTab { General, Tools, Shortcuts, Notifications, Launcher, Privacy };

using SettingsSelection = Published<SettingsTab>;

/// The tab bar, over the selected tab's content. Every control acts at once.
View GeneralSettingsView(SettingsSelection& selection);

} // namespace orv
