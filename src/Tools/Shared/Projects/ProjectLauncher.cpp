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

} // namespace

Task<LaunchOutcome> ProjectLauncher::open(QString folder, QString commandTemplate, std::optional<QString> agentCommand,
                                          std::chrono::milliseconds stillOpening)
{
    std::optional<QString> script;
    const std::optional<QString> scripted = scriptedTemplate(commandTemplate);
    if (agentCommand && scripted) {
        const auto write = [folder, agentCommand] { return writeAgentScript(folder, *agentCommand); };
        // Without its script the project still opens, only without the agent.
        if (const Result<QString> written = co_await inBackground(write); written)
            script = *written;
    }

    const QStringList arguments{"-lc", expandCommandTemplate(script ? *scripted : commandTemplate, folder, script)};
    const Result<DetachedExit> ran = co_await runDetached(qEnvironmentVariable("SHELL", "/bin/sh"), arguments);
    if (!ran)
        co_return ran.error();
    co_return ProjectOpened{.agentRan = script.has_value(), .failedLater = openingPart(*ran, stillOpening)};
}

} // namespace orv
