#include "Core/Service/Http.h"

#include "Core/Text/Strings.h"

#include <QRegularExpression>

namespace orv {

std::optional<QByteArray> HttpReply::header(const QByteArray& name) const
{
    const auto found = headers.find(name.toLower());
    return found == headers.end() ? std::nullopt : std::optional(*found);
}

std::optional<qint64> HttpReply::integerHeader(const QByteArray& name) const
{
    static const QRegularExpression integer(QRegularExpression::anchoredPattern("[+-]?[0-9]+"));
    const QString value = QString::fromLatin1(header(name).value_or(""));
    bool fits = false;
    const qint64 number = value.toLongLong(&fits);
    return fits && integer.match(value).hasMatch() ? std::optional(number) : std::nullopt;
}

QString HttpReply::text() const
{
    return fromStrictUtf8(body).value_or("");
}

QString HttpReply::excerpt() const
{
    // Finding character boundaries costs time for the whole text, so a long one is cut roughly first.
    return firstCharacters(text().left(4096), 80);
}

std::optional<QUrl> parseURL(const QString& text)
{
    // Formatting characters (bidirectional controls, zero-width ones, the byte order mark) draw a link other than the
    // one it is: "https://files.invalid/\u202egnp.exe" reads "https://files.invalid/exe.png".
    const auto isInvisible = [](QChar character) {
        return character.isSpace() || character.category() == QChar::Other_Control
            || character.category() == QChar::Other_Format;
    };
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && std::ranges::none_of(text, isInvisible) ? std::optional(url) : std::nullopt;
}

} // namespace orv
