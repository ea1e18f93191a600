#include "Platform/Freedesktop/Fcitx5Rules.h"

#include <QRegularExpression>

namespace orv::fcitx5 {

std::optional<Context> focusedContext(const QString& debugInfo)
{
    static const QRegularExpression context(R"(^\s*IC \[\w+\] program:(\S*) (?:frontend:(\S*) )?.*focus:1\s*$)",
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = context.match(debugInfo);
    if (!match.hasMatch())
        return std::nullopt;
    return Context{.program = match.captured(1), .frontend = match.captured(2)};
}

QString focusedReadyContext(const QString& debugInfo, const QStringList& programs)
{
    static const QRegularExpression context(R"(^\s*IC \[(\w+)\] program:(\S*) .*cap:(\w+) focus:1\s*$)",
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = context.match(debugInfo);
    return match.hasMatch() && programs.contains(match.captured(2)) && match.captured(3) != "0" ? match.captured(1)
                                                                                                : QString();
}

bool composes(const QString& engine)
{
    return !engine.startsWith("keyboard-");
}

} // namespace orv::fcitx5
