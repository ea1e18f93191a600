#include "Core/Text/Strings.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QUuid>

namespace orv {

qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString firstCharacters(const QString& text, qsizetype count)
{
    if (text.size() <= count)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (; count > 0; --count) {
        if (finder.toNextBoundary() < 0)
            return text;
    }
    return text.left(finder.position());
}

QString withoutLastCharacter(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    return text.left(std::max<qsizetype>(finder.toPreviousBoundary(), 0));
}

QString trimmedOfBlanks(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == '\t' || c.category() == QChar::Separator_Space; };
    QStringView rest = text;
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isBlank(rest.back()))
        rest.chop(1);
    return rest.toString();
}

bool containsIgnoringCase(const QString& text, const QString& part)
{
    constexpr auto composed = QString::NormalizationForm_C;
    return text.normalized(composed).contains(part.normalized(composed), Qt::CaseInsensitive);
}

bool sortsBefore(const QString& left, const QString& right)
{
    return QString::localeAwareCompare(left.toCaseFolded(), right.toCaseFolded()) < 0;
}

std::optional<QString> fromStrictUtf8(const QByteArray& bytes)
{
    QStringDecoder decode(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decode(bytes);
    return decode.hasError() ? std::nullopt : std::optional(std::move(text));
}

QString newUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace orv
