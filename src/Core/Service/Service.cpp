#include "Core/Service/Service.h"

#include "Base/AppPaths.h"
#include "Core/Service/MeteredAPI.h"
#include "Core/Text/Strings.h"
#include "Platform/Desktop.h"

#include <QSysInfo>

namespace orv {
namespace {

constexpr int quotaUsedUp = 402;

/// No header at all for a blank token.
HttpHeaders bearer(const QString& token)
{
    const QString trimmed = trimmedOfBlanks(token);
    return trimmed.isEmpty() ? HttpHeaders() : HttpHeaders{{"Authorization", "Bearer " + trimmed.toUtf8()}};
}

Error refusal(const ServiceCall& call, const HttpReply& reply)
{
    if (call.endpoint.metric && reply.status == quotaUsedUp) {
        if (const std::optional<QuotaExceededError> exceeded = MeteredAPI::quotaError(reply.body))
            return {exceeded->errorDescription()};
    }
    return {QString("%1 (HTTP %2) %3").arg(call.failure, QString::number(reply.status), reply.excerpt())};
}

} // namespace

Service::Service(Loader& loader, Keyring& keyring, QuotaStore& quota, QString dataFolder)
    : m_loader(loader)
    , m_keyring(keyring)
    , m_quota(quota)
    , m_dataFolder(std::move(dataFolder))
{
}

Service& Service::shared()
{
    static auto* service =
        new Service(Loader::shared(), *Desktop::shared().keyring, QuotaStore::shared(), AppPaths::data());
    return *service;
}

Task<Result<HttpReply>> Service::call(ServiceCall call, Run run)
{
    Result<HttpReply> reply = co_await send(call, run);
    if (!reply)
        co_return reply;
    if (call.endpoint.metric)
        m_quota.record(*reply, call.endpoint.metric);
    if (!reply->isSuccess())
        co_return refusal(call, *reply);
    co_return reply;
}

Task<Result<HttpReply>> Service::send(ServiceCall call, Run run)
{
    const Result<ToolEnvironment> target = environment(call.endpoint);
    if (!target)
        co_return target.error();

    const HttpHeaders shown = co_await credentials(call.endpoint.credential, *target);
    call.headers.insert(shown);
    const HttpRequest request{.url = target->endpoint,
                              .headers = call.headers,
                              .body = call.body,
                              .timeout = call.timeout,
                              .onProgress = call.onProgress};
    co_return co_await m_loader.send(request, run);
}

Result<ToolEnvironment> Service::environment(const Endpoint& endpoint) const
{
    return ToolEnvironment::current(endpoint, m_dataFolder);
}

Task<std::optional<QString>> Service::accessToken()
{
    std::optional<QString> token = co_await m_keyring.get(accessTokenAccount);
    m_hasAccessToken.set(token.has_value());
    co_return token;
}

QString Service::osVersion()
{
    return QSysInfo::prettyProductName();
}

Task<HttpHeaders> Service::credentials(Credential credential, ToolEnvironment environment)
{
    if (credential == Credential::None)
        co_return HttpHeaders();
    if (credential == Credential::ServiceToken)
        co_return bearer(environment.token());
    if (credential == Credential::OverrideOrAccessToken) {
        if (const HttpHeaders overridden = bearer(environment.overrideToken.value_or("")); !overridden.isEmpty())
            co_return overridden;
    }

    const std::optional<QString> own = co_await accessToken();
    if (credential != Credential::ServiceAndAccessToken)
        co_return bearer(own.value_or(""));
    HttpHeaders both = bearer(environment.token());
    if (own)
        both.insert("X-Ximrqg-Hvara", own->toUtf8());
    co_return both;
}

} // namespace orv
