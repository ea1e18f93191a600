#pragma once

#include "Core/Service/Service.h"

namespace orv::QuotaClient {

/// Fetches the quota into the service's store; true when that was updated. Without an access token nothing is sent.
Task<bool> refresh(Service& service);

} // namespace orv::QuotaClient
