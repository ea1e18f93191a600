#pragma once

#include "Base/Result.h"
#include "Core/Service/Http.h"

#include <QStringList>

namespace orv {

/// Finds the one text that a reply is about.
///
/// In a JSON object it is the first of `keys` that holds a text, or else the first key's text inside "data"; it is
/// handed back untrimmed. Any other body is itself the text, trimmed. An empty text never counts.
struct ReplyReader {
    using Check = bool (*)(const QString&);

    QString subject; ///< Names what is missing: "No <subject> in response: <the start of the reply>".
    QStringList keys;
    Check acceptsMember = nullptr;
    Check acceptsPlainText = nullptr;

    /// A failed call passes through.
    Result<QString> read(const Result<HttpReply>& reply) const;
};

} // namespace orv
