#include "Core/Service/QuotaClient.h"

#include "Core/Storage/Json.h"

namespace orv::QuotaClient {

Task<bool> refresh(Service& service)
{
    ServiceCall call{.endpoint = UplinkSecrets::quotaEndpoint, .timeout = 20s};
    if (!service.environment(call.endpoint))
        co_return false;
    const std::optional<QString> token = co_await service.accessToken();
    if (!token || token->isEmpty())
        co_return false;

    call.headers.insert("Authorization", "Bearer " + token->toUtf8());
    const Result<HttpReply> reply = co_await service.call(call);
    const QJsonValue json = reply ? parseJson(reply->body) : QJsonValue();
    if (json.isObject())
        service.quota().apply(json.toObject());
    co_return json.isObject();
}

} // namespace orv::QuotaClient
