#include "Tools/GenerateImage/Client/GenerateImageError.h"

#include "Core/Storage/Json.h"

#include <QDateTime>

namespace orv::GenerateImageError {
namespace {

/// The service's own message; empty when the body has none.
QString serverError(const HttpReply& reply)
{
    return parseJson(reply.body).toObject().value("error").toString();
}

/// The header holds either the seconds to wait or the Unix time at which the wait ends.
qint64 rateLimitReset(const HttpReply& reply)
{
    constexpr qint64 longestWait = 1'000'000'000;
    const qint64 value = reply.integerHeader("RateLimit-Reset").value_or(0);
    return value <= longestWait ? value : value - QDateTime::currentSecsSinceEpoch();
}

QString rateLimited(qint64 seconds)
{
    const QString wait = seconds > 0 ? QString("about %1 min").arg((seconds - 1) / 60 + 1) : QString("a bit");
    return "You've hit the generation limit for now. Try again in " + wait + '.';
}

QString describe(const HttpReply& reply)
{
    const QString reason = serverError(reply);
    const auto quoting = [&reason](const QString& opening, const QString& otherwise) {
        return reason.isEmpty() ? otherwise : opening + reason;
    };

    switch (reply.status) {
    case 413:
        return quoting("Too big: ", "Too big — prompts top out at 4096 characters and each reference image at 8 MB.");
    case 415: return "A reference image wasn't accepted as PNG. Remove and re-attach it, then try again.";
    case 422:
        return quoting("The service didn't accept the request: ",
                       "The service didn't accept one of the options — try different settings.");
    case 429: return rateLimited(rateLimitReset(reply));
    case 502:
        return quoting({}, "The image service had an upstream hiccup")
            + ". This is usually momentary — press ↩ to retry.";
    default: return quoting("Generation failed: ", QString("Generation failed (HTTP %1).").arg(reply.status));
    }
}

} // namespace

Error refusal(const HttpReply& reply)
{
    return {describe(reply)};
}

Error noURLInResponse()
{
    return {"The service response was missing the image. Press ↩ to try again."};
}

Error imageFetchFailed(int status)
{
    return {QString("The image was generated but couldn't be fetched (HTTP %1).").arg(status)};
}

} // namespace orv::GenerateImageError
