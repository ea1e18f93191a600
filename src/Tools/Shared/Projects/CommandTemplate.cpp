#include "Tools/Shared/Projects/CommandTemplate.h"

#include "Core/Text/ShellQuoting.h"
#include "Core/Text/Strings.h"
#include "Tools/Shared/Projects/OpenProjectSettings.h"

#include <QRegularExpression>

namespace orv {
namespace {

/// The quote that is still open at the end of `command`, if any.
std::optional<QChar> openQuote(QStringView command)
{
    std::optional<QChar> quote;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar character = command[i];
        if (character == '\\' && quote != '\'')
            ++i;
        else if (character == quote)
            quote.reset();
        else if (!quote && (character == '\'' || character == '"'))
            quote = character;
    }
    return quote;
}

/// What to write for `path` between the texts `before` and `after`.
QString quotedInPlace(const QString& path, QStringView before, QStringView after)
{
    const std::optional<QChar> quote = openQuote(before);
    if (!quote)
        return shellQuoted(path);

    // Step out of the template's quotes, in which ours would mean nothing. A longer quoted text is most likely a
    // command for a second shell, as in `sh -c "cd %path && make"`, and needs the path quoted for that one too.
    const bool standsAlone = before.endsWith(*quote) && after.startsWith(*quote);
    return *quote + shellQuoted(standsAlone ? path : shellQuotedIfNeeded(path, "-_./")) + *quote;
}

} // namespace

QString expandCommandTemplate(const QString& commandTemplate, const QString& folder,
                              const std::optional<QString>& script)
{
    const QRegularExpression placeholders(script ? "%path|%arg|%script" : "%path|%arg");
    QString command;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholders.globalMatch(commandTemplate)) {
        command += commandTemplate.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        command += quotedInPlace(match.captured() == "%script" ? *script : folder,
                                 commandTemplate.left(match.capturedStart()), commandTemplate.mid(copied));
    }
    return command + commandTemplate.mid(copied);
}

std::optional<QString> scriptedTemplate(const QString& commandTemplate)
{
    if (commandTemplate.contains("%script"))
        return commandTemplate;
    const QList<CommandPreset>& presets = OpenProjectSettings::presets();
    const auto preset = std::ranges::find(presets, trimmedOfBlanks(commandTemplate), &CommandPreset::command);
    return preset == presets.end() ? std::nullopt : preset->agentTemplate;
}

} // namespace orv
