#include "Core/Service/Http.h"

#include "Core/Text/Strings.h"

#include <QRegularExpression>
#include <QSet>

namespace orv {
namespace {

/// Whether a label of a host name mixes letters of scripts that are not written together: those of Chinese, Japanese
/// and Korean are, and each with Latin letters.
bool mixesScripts(const QString& label)
{
    QSet<QChar::Script> scripts;
    for (const char32_t character : label.toUcs4()) {
        const QChar::Script script = QChar::script(character);
        if (script != QChar::Script_Common && script != QChar::Script_Inherited && script != QChar::Script_Unknown)
            scripts.insert(script);
    }
    using enum QChar::Script;
    const QList<QSet<QChar::Script>> writtenTogether{
        {Script_Latin, Script_Han, Script_Hiragana, Script_Katakana},
        {Script_Latin, Script_Han, Script_Bopomofo},
        {Script_Latin, Script_Han, Script_Hangul},
    };
    return scripts.size() > 1
        && std::ranges::none_of(writtenTogether, [&](const QSet<QChar::Script>& set) { return set.contains(scripts); });
}

} // namespace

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

std::optional<QString> webLink(const QString& text)
{
    const std::optional<QUrl> url = parseURL(text);
    if (!url || (url->scheme() != "https" && url->scheme() != "http") || url->host().isEmpty()
        || !url->userInfo().isEmpty())
        return std::nullopt;

    const QByteArray ascii = url->host(QUrl::FullyEncoded).toLatin1();
    const QStringList labels = QUrl::fromAce(ascii, QUrl::IgnoreIDNWhitelist).split('.');
    if (std::ranges::none_of(labels, mixesScripts))
        return text;
    // The authority runs from the scheme's "//" to the path, query or fragment.
    const qsizetype start = text.indexOf("//") + 2;
    static const QRegularExpression authorityEnd("[/?#]");
    const qsizetype end = text.indexOf(authorityEnd, start);
    const QString port = url->port() == -1 ? QString() : ':' + QString::number(url->port());
    return text.left(start) + QString::fromLatin1(ascii) + port + (end == -1 ? QString() : text.mid(end));
}

} // namespace orv
