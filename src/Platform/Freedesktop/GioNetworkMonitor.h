#pragma once

#include "Platform/NetworkMonitor.h"

namespace orv {

/// Follows GIO's monitor, which counts the machine as online while it has a default route. With
/// `GIO_USE_NETWORK_MONITOR=base` in the environment it always does, which is what tests on loopback want.
class GioNetworkMonitor : public NetworkMonitor {
public:
    GioNetworkMonitor();

private:
    std::shared_ptr<void> m_subscription;
};

} // namespace orv
