#pragma once

#include "Base/Result.h"

#include <QProcessEnvironment>

#include <optional>

namespace orv {

/// A script for a terminal to run, which starts an agent in a folder and then leaves a shell there.
struct AgentScript {
    QString path;
    /// Where the script tells how the start went, line by line; see `agentStartIn`.
    QString reportPath;
    /// The user's shell, which reads its start-up file before it starts the agent.
    QString shell;
};

/// Writes a private script that starts `agentCommand` in `folder` in an interactive shell of the user's, with the
/// desktop session's `environment` (a login shell's files, which ran before the terminal, may have changed it) and
/// whatever the shell's start-up file adds. Scripts of more than a day ago are removed on the way. For any thread.
Result<AgentScript> writeAgentScript(const QString& folder, const QString& agentCommand,
                                     const QProcessEnvironment& environment);

/// How the start that a script reports went so far: nothing while it is still under way; done once the agent's
/// program was found and started; otherwise what stood in its way, in the shell's words where it said something.
std::optional<Result<>> agentStartIn(const AgentScript& script);

/// What to say when the shell has not come to the agent in time.
Error agentStartTooLong(const AgentScript& script);

/// The program that a command line starts, as it is written there; none where that is unclear.
std::optional<QString> programWordOf(const QString& commandLine);

} // namespace orv
