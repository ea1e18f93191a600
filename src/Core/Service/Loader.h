#pragma once

#include "Base/LatestRequest.h"
#include "Base/Result.h"
#include "Core/Service/Http.h"

class QNetworkAccessManager;

namespace orv {

/// The one way onto the network: HTTPS with a verified certificate, or plain HTTP to this computer.
class Loader {
public:
    Loader();
    ~Loader();
    static Loader& shared();

    /// Follows redirects, and succeeds with any status. Cancelling `run` aborts the transfer and gives
    /// `Error::cancellation()`. The loader must outlive the task.
    Task<Result<HttpReply>> send(HttpRequest request, Run run = {});

private:
    Task<Result<HttpReply>> exchange(HttpRequest request, Run run);

    std::unique_ptr<QNetworkAccessManager> m_network; ///< Made for the first request.
};

} // namespace orv
