#pragma once

#include "Base/Async.h"
#include "Base/Result.h"

#include <optional>

namespace orv {

struct ProjectOpened {
    bool agentRan = false;
};

/// The error is the command's own complaint, fit for a toast.
using LaunchOutcome = Result<ProjectOpened>;

namespace ProjectLauncher {

/// Opens a folder by running a command template such as `code %path` in the user's login shell.
///
/// With an `agentCommand`, a template that opens a terminal starts that agent in it; any other template ignores it.
Task<LaunchOutcome> open(QString folder, QString commandTemplate, std::optional<QString> agentCommand = std::nullopt);

} // namespace ProjectLauncher
} // namespace orv
