#include "Tools/Shared/Projects/ProjectLauncher.h"

#include "Tools/Shared/Projects/AgentScript.h"
#include "Tools/Shared/Projects/CommandTemplate.h"

namespace orv {
namespace {

/// A program that fails as it runs on tends to warn of other things first, and to say why it stops last.
Task<> follow(DetachedExit exit, DetachedExit opening)
{
    Result<> ended = co_await exit.result();
    if (!ended) {
        const QStringList lines = ended.error().message.split('\n', Qt::SkipEmptyParts);
        ended = Error{lines.isEmpty() ? ended.error().message : lines.last().trimmed()};
    }
    opening.resolve(ended);
}

Task<> endOfOpening(DetachedExit opening, std::chrono::milliseconds stillOpening)
{
    co_await delay(stillOpening);
    opening.resolve(Done{});
}

/// The exit while the command may still be opening; done after that.
DetachedExit openingPart(const DetachedExit& exit, std::chrono::milliseconds stillOpening)
{
    DetachedExit opening;
    follow(exit, opening);
    endOfOpening(opening, stillOpening);
    return opening;
}

/// Follows the script's report, and the terminal's opening, which the script needs.
Task<> followAgentStart(AgentScript script, DetachedExit opening, Deferred<Result<>> start,
                        std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        if (const std::optional<Result<>> told = agentStartIn(script)) {
            start.resolve(*told);
            co_return;
        }
        if (opening.isResolved()) {
            if (const Result<> opened = co_await opening.result(); !opened) {
                // Nothing will run the script, which holds the session's environment.
                QFile::remove(script.path);
                start.resolve(opened);
                co_return;
            }
        }
        if (std::chrono::steady_clock::now() > deadline) {
            start.resolve(agentStartTooLong(script));
            co_return;
        }
        co_await delay(50ms);
    }
}

} // namespace

Task<LaunchOutcome> ProjectLauncher::open(QString folder, QString commandTemplate, std::optional<QString> agentCommand,
                                          std::chrono::milliseconds stillOpening,
                                          std::chrono::milliseconds agentPatience)
{
    std::optional<AgentScript> script;
    const std::optional<QString> scripted = scriptedTemplate(commandTemplate);
    if (agentCommand && scripted) {
        const QProcessEnvironment session = environmentForOtherPrograms();
        const auto write = [folder, agentCommand, session] { return writeAgentScript(folder, *agentCommand, session); };
        // Without its script the project still opens, only without the agent.
        if (const Result<AgentScript> written = co_await inBackground(write); written)
            script = *written;
    }

    const std::optional<QString> scriptPath = script ? std::optional(script->path) : std::nullopt;
    const QStringList arguments{"-lc", expandCommandTemplate(script ? *scripted : commandTemplate, folder, scriptPath)};
    const Result<DetachedExit> ran = co_await runDetached(qEnvironmentVariable("SHELL", "/bin/sh"), arguments);
    if (!ran) {
        // A terminal may end with the status of the script's shell; what the script told says more.
        const std::optional<Result<>> told = script ? agentStartIn(*script) : std::nullopt;
        if (script)
            QFile::remove(script->path);
        co_return told && !*told ? told->error() : ran.error();
    }
    ProjectOpened opened{.failedLater = openingPart(*ran, stillOpening)};
    if (script) {
        opened.agentStart.emplace();
        followAgentStart(*script, opened.failedLater, *opened.agentStart, agentPatience);
    }
    co_return opened;
}

} // namespace orv
