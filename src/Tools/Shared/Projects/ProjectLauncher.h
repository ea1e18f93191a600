#pragma once

#include "Base/Async.h"
#include "Base/Result.h"
#include "Platform/DetachedProcess.h"

#include <optional>

namespace orv {

struct ProjectOpened {
    bool agentRan = false;
    /// A command that runs on, as a terminal does, is taken as opened before it ends; when it fails while it may still
    /// be opening, the project did not open after all, and this says why. A later end is the user closing what opened,
    /// whatever its status: a terminal may exit with that of the last command typed into it.
    DetachedExit failedLater;
};

/// The error is the command's own complaint, fit for a toast.
using LaunchOutcome = Result<ProjectOpened>;

namespace ProjectLauncher {

/// Opens a folder by running a command template such as `code %path` in the user's login shell.
///
/// With an `agentCommand`, a template that opens a terminal starts that agent in it; any other template ignores it.
Task<LaunchOutcome> open(QString folder, QString commandTemplate, std::optional<QString> agentCommand = std::nullopt,
                         std::chrono::milliseconds stillOpening = 1min);

} // namespace ProjectLauncher
} // namespace orv
