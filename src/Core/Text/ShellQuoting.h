#pragma once

#include <QString>

namespace orv {

/// `text` as one quoted word that POSIX shells and fish all read back unchanged.
QString shellQuoted(const QString& text);

/// Like `shellQuoted`, but a word of ASCII letters, digits and `plainMarks` alone stays bare.
QString shellQuotedIfNeeded(const QString& text, const QString& plainMarks = "-_.");

} // namespace orv
