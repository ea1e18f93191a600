#include "Tools/Shared/Projects/CommandTemplate.h"

#include "Core/Text/ShellQuoting.h"
#include "Core/Text/Strings.h"
#include "Tools/Shared/Projects/OpenProjectSettings.h"

#include <QRegularExpression>
#include <QStringBuilder>

namespace orv {
namespace {

/// Where the quote that is still open at the end of `command` begins, if one is.
std::optional<qsizetype> openQuote(QStringView command)
{
    std::optional<qsizetype> quote;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar character = command[i];
        if (character == '\\' && (!quote || command[*quote] != '\''))
            ++i;
        else if (quote && character == command[*quote])
            quote.reset();
        else if (!quote && (character == '\'' || character == '"'))
            quote = i;
    }
    return quote;
}

/// The rest of a quoted text up to its closing `quote`, or all of `text` when the quote is left open.
QStringView restOfQuote(QStringView text, QChar quote)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && quote == '"')
            ++i;
        else if (text[i] == quote)
            return text.left(i);
    }
    return text;
}

/// What to write for `path` between the texts `before` and `after`.
QString quotedInPlace(const QString& path, QStringView before, QStringView after)
{
    const std::optional<qsizetype> start = openQuote(before);
    if (!start)
        return shellQuoted(path);

    // Step out of the template's quotes, in which ours would mean nothing. A quoted word, as in "%path/README.md", is
    // meant for this shell. A quoted text of several words is most likely a command for a second shell, as in
    // `sh -c "cd %path && make"`, and needs the path quoted for that one too.
    const QChar quote = before[*start];
    const QString quoted = before.mid(*start + 1) % restOfQuote(after, quote);
    const bool isOneWord = std::ranges::none_of(quoted, [](QChar character) { return character.isSpace(); });
    return quote + shellQuoted(isOneWord ? path : shellQuotedIfNeeded(path, "-_./")) + quote;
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
