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

QStringList readyContexts(const QString& debugInfo, const QStringList& programs)
{
    static const QRegularExpression context(R"(^\s*IC \[(\w+)\] program:(\S*) .*cap:(\w+) )",
                                            QRegularExpression::MultilineOption);
    QStringList ids;
    for (const QRegularExpressionMatch& match : context.globalMatch(debugInfo)) {
        if (programs.contains(match.captured(2)) && match.captured(3) != "0")
            ids.append(match.captured(1));
    }
    return ids;
}

bool composes(const QString& engine)
{
    return !engine.startsWith("keyboard-");
}

} // namespace orv::fcitx5
