#pragma once

#include "Base/Async.h"
#include "Base/Result.h"
#include "Platform/DetachedProcess.h"

#include <optional>

namespace orv {

struct ProjectOpened {
    /// Where the command started an agent: done once the agent's program was found and started in the terminal;
    /// otherwise why it was not, be it that the terminal failed to open.
    std::optional<Deferred<Result<>>> agentStart;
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
/// The shell in the terminal has `agentPatience` to read its start-up file and come to the agent.
Task<LaunchOutcome> open(QString folder, QString commandTemplate, std::optional<QString> agentCommand = std::nullopt,
                         std::chrono::milliseconds stillOpening = 1min, std::chrono::milliseconds agentPatience = 20s);

} // namespace ProjectLauncher
} // namespace orv
