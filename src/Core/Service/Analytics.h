#pragma once

#include "Core/Service/InstallIdentity.h"
#include "Core/Service/Service.h"
#include "Core/Storage/AppPreferences.h"
#include "Platform/NetworkMonitor.h"

namespace orv {

/// Tells the service that Orv or a tool was used, while the user shares usage statistics.
class Analytics {
public:
    Analytics(Service& service, const AppPreferences& preferences, const NetworkMonitor& network,
              InstallIdentity identity);
    static Analytics& shared();

    /// Nobody needs to wait for it: nothing is retried or queued, and the reply is dropped.
    Task<> track(QString event, std::optional<QString> tool = {});

private:
    Service& m_service;
    const AppPreferences& m_preferences;
    const NetworkMonitor& m_network;
    InstallIdentity m_identity;
};

} // namespace orv
