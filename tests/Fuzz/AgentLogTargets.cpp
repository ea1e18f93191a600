#include "Fuzz/FuzzTarget.h"

#include "Core/Text/Paths.h"
#include "Tools/Shared/Projects/CommandTemplate.h"
#include "Tools/Shared/Sessions/SessionParsers.h"

namespace orv {
namespace {

const FuzzTarget agentLog("AgentLog", [](const QByteArray& input) {
    const std::string path = asFile(input, "session.jsonl").toStdString();
    for (const auto parse : {parseClaude, parseCodex}) {
        const std::optional<KavoSession> session = parse(path, QDateTime::currentDateTime());
        if (!session)
            continue;
        abbreviatingHome(lastPathComponent(session->cwd));
        expandCommandTemplate("code %path \"%arg\"", session->cwd);

        // The command is typed into a terminal, where a control character is a key.
        const auto isKey = [](QChar character) { return character.unicode() < 0x20 || character.unicode() == 0x7F; };
        EXPECT_FALSE(session->isSafeToResume() && std::ranges::any_of(session->resumeCommand(), isKey));
    }
});

} // namespace
} // namespace orv
