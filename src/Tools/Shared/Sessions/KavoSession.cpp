#include "Tools/Shared/Sessions/KavoSession.h"

#include "Core/Text/ShellQuoting.h"

#include <algorithm>

namespace orv {

QString KavoSession::resumeCommand() const
{
    const QString resume =
        (agent == SessionAgent::Claude ? "claude --resume " : "codex resume ") + shellQuotedIfNeeded(id);
    return cwd.isEmpty() ? resume : "cd " + shellQuoted(cwd) + " && " + resume;
}

bool KavoSession::isSafeToResume() const
{
    const auto isControl = [](QChar character) { return character.category() == QChar::Other_Control; };
    return !id.startsWith('-') && std::ranges::none_of(id + cwd, isControl);
}

} // namespace orv
