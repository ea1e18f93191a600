#pragma once

#include "Base/Async.h"
#include "Core/Service/HttpBody.h"

#include <QMap>
#include <QUrl>

#include <functional>

namespace orv {

using HttpHeaders = QMap<QByteArray, QByteArray>;

/// Hears how much of a request's body has been sent, from 0 to 1.
using UploadProgress = std::function<void(double fraction)>;

/// How large a reply may grow before its transfer is aborted, and what the error then says.
struct ReplyLimit {
    qint64 bytes = 32 * 1024 * 1024;
    QString complaint = QStringLiteral("The server's reply was unexpectedly large.");
};

/// A POST when it has a body, else a GET.
struct HttpRequest {
    QUrl url;
    /// They are for `url`'s origin alone: a redirect elsewhere goes without them.
    HttpHeaders headers;
    std::optional<HttpBody> body;
    /// For the whole exchange. Only real headway, either way, starts the clock again: a large file gets through a slow
    /// line, and a server that trickles bytes does not hold the request.
    std::chrono::milliseconds timeout = 60s;
    ReplyLimit limit;
    UploadProgress onProgress;
};

/// What a server answered, whatever its status.
struct HttpReply {
    QUrl url; ///< Where the request was sent, before any redirect.
    int status = 0;
    HttpHeaders headers; ///< By their names in lower case.
    QByteArray body;

    [[nodiscard]] bool isSuccess() const { return status >= 200 && status <= 299; }
    [[nodiscard]] std::optional<QByteArray> header(const QByteArray& name) const;
    /// Nothing unless the value is a sign, if any, and digits.
    [[nodiscard]] std::optional<qint64> integerHeader(const QByteArray& name) const;
    /// Empty when the body is not UTF-8.
    [[nodiscard]] QString text() const;
    /// As much of the text as a message quotes.
    [[nodiscard]] QString excerpt() const;
};

/// Nothing for an empty text, or one with a blank, a line break, an invisible formatting character or anything else
/// that no URL holds.
std::optional<QUrl> parseURL(const QString& text);

/// A link that a person may be given: an `https` or `http` address with a host and no user name, which could pass one
/// host off as another ("https://files.example@evil.example/"). It is the text as written, except that a host whose
/// name mixes scripts, as a Cyrillic "а" among Latin letters does, is given in its ASCII form.
std::optional<QString> webLink(const QString& text);

} // namespace orv
