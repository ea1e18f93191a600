#pragma once

#include "Base/Async.h"
#include "Base/Result.h"
#include "Platform/DetachedProcess.h"

#include <optional>

namespace orv {

struct ProjectOpened {
    bool agentRan = false;
    /// How the command ends. A command that runs on, as a terminal does, is taken as opened before; when it then fails
    /// after all, the project did not open either.
    DetachedExit exit;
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
