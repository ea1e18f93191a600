#pragma once

#include "Core/Service/Service.h"
#include "Support/Fakes.h"
#include "Support/StandInService.h"
#include "Support/Testing.h"

namespace orv {

/// For tests without a screen: `service`, which is the shared one, talks to `server` and finds an access token.
struct ServiceFixture : testing::Test {
    static constexpr auto accessToken = "stand-in-access-token";

    StandInService server;
    FakeDesktop& desktop = FakeDesktop::shared();
    Service& service = Service::shared();

    ServiceFixture()
    {
        server.useInThisProcess();
        desktop.keyring.secrets.insert(Service::accessTokenAccount, accessToken);
    }
};

/// The message of a failure; empty for a success.
template <typename T>
QString errorOf(const Result<T>& result)
{
    return result ? QString() : result.error().message;
}

} // namespace orv
