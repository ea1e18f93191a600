#include "Core/Service/Loader.h"

#include "Core/Service/Transfer.h"

#include <QHostAddress>
#include <QNetworkAccessManager>

namespace orv {
namespace {

constexpr int maximumRedirects = 10;

bool isLoopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool isSameOrigin(const QUrl& left, const QUrl& right)
{
    const int usualPort = left.scheme() == "https" ? 443 : 80;
    return left.scheme() == right.scheme() && left.host() == right.host()
        && left.port(usualPort) == right.port(usualPort);
}

Result<> checkSafety(const HttpRequest& request)
{
    const QUrl& url = request.url;
    if (url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http"))
        return Error{QString("“%1” is not a web address.").arg(url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery))};
    if (url.scheme() == "http" && !isLoopback(url))
        return Error{QString("Nothing is sent to %1 unencrypted: use https.").arg(url.host())};
    for (const QByteArray& value : request.headers) {
        if (value.contains('\r') || value.contains('\n') || value.contains('\0'))
            return Error{"The token holds a line break, so nothing was sent."};
    }
    return Done{};
}

/// The request that a redirect asks for; nothing when the reply is no redirect.
std::optional<HttpRequest> redirected(HttpRequest request, const HttpReply& reply)
{
    const bool repeatsBody = reply.status == 307 || reply.status == 308;
    const std::optional<QByteArray> location = reply.header("Location");
    if (!location || !(repeatsBody || (reply.status >= 301 && reply.status <= 303)))
        return std::nullopt;

    const QUrl target = request.url.resolved(QUrl::fromEncoded(*location));
    if (!isSameOrigin(target, request.url))
        request.headers.clear();
    if (!repeatsBody)
        request.body.reset();
    request.url = target;
    return request;
}

} // namespace

Loader::Loader() = default;
Loader::~Loader() = default;

Loader& Loader::shared()
{
    static auto* loader = new Loader;
    return *loader;
}

// Redirects are followed here because Qt would carry "Authorization" to another host.
Task<Result<HttpReply>> Loader::send(HttpRequest request, Run run)
{
    const QUrl address = request.url;
    for (int redirects = 0; redirects <= maximumRedirects; ++redirects) {
        Result<HttpReply> reply = co_await exchange(request, run);
        if (run.cancelled())
            co_return Error::cancellation();
        if (!reply)
            co_return reply;

        std::optional<HttpRequest> next = redirected(request, *reply);
        if (!next) {
            reply->url = address;
            co_return reply;
        }
        if (request.url.scheme() == "https" && next->url.scheme() != "https")
            co_return Error{"The server redirected to an unencrypted address."};
        request = std::move(*next);
    }
    co_return Error{"The server redirected too many times."};
}

Task<Result<HttpReply>> Loader::exchange(HttpRequest request, Run run)
{
    if (run.cancelled())
        co_return Error::cancellation();
    if (const Result<> safe = checkSafety(request); !safe)
        co_return safe.error();

    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    Transfer transfer(*m_network, std::move(request), run);
    co_return co_await transfer.outcome();
}

} // namespace orv
