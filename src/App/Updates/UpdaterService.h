#pragma once

#include "App/Updates/Updater.h"

/// The running program's updater, and the window in which a user's check shows its outcome.
namespace orv::UpdaterService {

Updater& controller();
void checkForUpdates();

} // namespace orv::UpdaterService
