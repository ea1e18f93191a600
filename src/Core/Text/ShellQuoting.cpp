#include "Core/Text/ShellQuoting.h"

#include <algorithm>

namespace orv {

QString shellQuoted(const QString& text)
{
    QString quoted = "'";
    for (const QChar character : text) {
        // In fish a backslash is an escape even between single quotes, so it steps outside them as the quote does.
        if (character == '\'' || character == '\\')
            quoted += QString("'\\") + character + '\'';
        else
            quoted += character;
    }
    return quoted + '\'';
}

QString shellQuotedIfNeeded(const QString& text, const QString& plainMarks)
{
    const auto isPlain = [&](QChar character) {
        return (character.unicode() < 0x80 && character.isLetterOrNumber()) || plainMarks.contains(character);
    };
    return !text.isEmpty() && std::ranges::all_of(text, isPlain) ? text : shellQuoted(text);
}

} // namespace orv
