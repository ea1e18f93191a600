#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv {

// "Character" means what a reader sees as one: a grapheme, which may be many code units.

qsizetype characterCount(const QString& text);
QString firstCharacters(const QString& text, qsizetype count);
QString withoutLastCharacter(const QString& text);

/// Without spaces and tabs at either end. Unlike `QString::trimmed` it leaves line breaks.
QString trimmedOfBlanks(const QString& text);

/// The test behind every filter: it ignores case, and how an accented letter is composed.
bool containsIgnoringCase(const QString& text, const QString& part);

/// The order of names in a list: by the user's locale, ignoring case.
bool sortsBefore(const QString& left, const QString& right);

/// Nothing when the bytes are not valid UTF-8.
std::optional<QString> fromStrictUtf8(const QByteArray& bytes);

/// A new random UUID: 36 characters, in upper case.
QString newUuidText();

} // namespace orv
