#include "Core/Service/Analytics.h"

#include "Base/AppPaths.h"
#include "Platform/Desktop.h"

namespace orv {

Analytics::Analytics(Service& service, const AppPreferences& preferences, const NetworkMonitor& network,
                     InstallIdentity identity)
    : m_service(service)
    , m_preferences(preferences)
    , m_network(network)
    , m_identity(std::move(identity))
{
}

Analytics& Analytics::shared()
{
    static auto* analytics = new Analytics(Service::shared(), AppPreferences::shared(), *Desktop::shared().network,
                                           InstallIdentity(AppPaths::data("install-id")));
    return *analytics;
}

Task<> Analytics::track(QString event, std::optional<QString> tool)
{
    if (!m_preferences->shareUsageStats || !m_network.isOnline())
        co_return;

    QJsonObject json{
        {"event", event},
        {"installId", m_identity.id()},
        {"appVersion", BuildSettings::version()},
        {"osVersion", Service::osVersion()},
    };
    if (tool)
        json.insert("tool", *tool);

    ServiceCall call{.endpoint = UplinkSecrets::eventsEndpoint, .body = HttpBody::json(json), .timeout = 15s};
    // Without a service there is no reason to wake the keyring.
    if (!m_service.environment(call.endpoint))
        co_return;
    if (const std::optional<QString> token = co_await m_service.accessToken()) {
        call.headers.insert("Authorization", "Bearer " + token->toUtf8());
        [[maybe_unused]] const Result<HttpReply> dropped = co_await m_service.send(call);
    }
}

} // namespace orv
