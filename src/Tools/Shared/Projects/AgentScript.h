#pragma once

#include "Base/Result.h"

namespace orv {

/// Writes a private script for a terminal to run, and yields its path. The script starts the agent in the folder and
/// then leaves a shell there. Scripts of more than a day ago are removed on the way. For any thread.
Result<QString> writeAgentScript(const QString& folder, const QString& agentCommand);

} // namespace orv
