#pragma once

#include "Core/Service/Endpoints.h"
#include "Core/Service/Loader.h"
#include "Core/Service/QuotaStore.h"
#include "Platform/Keyring.h"

namespace orv {

/// How one request to the service differs from the others.
struct ServiceCall {
    Endpoint endpoint;
    std::optional<HttpBody> body;
    std::chrono::milliseconds timeout = 60s;
    /// How the message for a refused request begins: "<failure> (HTTP 500) <the start of the reply>".
    QString failure = QStringLiteral("Request failed");
    HttpHeaders headers;
    UploadProgress onProgress;
};

/// The service behind Orv's network tools. It finds each endpoint's address, shows the credential that the endpoint
/// asks for, and keeps the quota up to date. It must outlive its tasks.
class Service {
public:
    /// The keyring account of the user's access token.
    static constexpr auto accessTokenAccount = "ximrqg-hvara";

    Service(Loader& loader, Keyring& keyring, QuotaStore& quota, QString dataFolder);
    static Service& shared();

    /// Succeeds only with a status of 200 to 299. Every reply of a metered endpoint is recorded in the quota, and its
    /// 402 becomes the message about a used-up quota.
    Task<Result<HttpReply>> call(ServiceCall call, Run run = {});
    /// Succeeds with any status and records nothing: for a caller with rules of its own.
    Task<Result<HttpReply>> send(ServiceCall call, Run run = {});

    /// Fails, saying which setting is missing, when a call to `endpoint` would have nowhere to go.
    [[nodiscard]] Result<ToolEnvironment> environment(const Endpoint& endpoint) const;
    /// As it is stored now. The keyring may take seconds: never wait for it before showing something.
    Task<std::optional<QString>> accessToken();
    /// What the last `accessToken()` found.
    [[nodiscard]] const Published<bool>& hasAccessToken() const { return m_hasAccessToken; }

    [[nodiscard]] Loader& loader() const { return m_loader; }
    [[nodiscard]] QuotaStore& quota() const { return m_quota; }

    /// What requests say under "osVersion".
    static QString osVersion();

private:
    Task<HttpHeaders> credentials(Credential credential, ToolEnvironment environment);

    Loader& m_loader;
    Keyring& m_keyring;
    QuotaStore& m_quota;
    QString m_dataFolder;
    Published<bool> m_hasAccessToken;
};

} // namespace orv
