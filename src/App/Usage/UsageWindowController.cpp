#include "App/Usage/UsageWindowController.h"

#include "App/Usage/UsageView.h"
#include "Core/Service/QuotaClient.h"

namespace orv {

UsageWindowController::UsageWindowController(Service& service)
    : m_service(service)
    , m_window({
          .title = "Usage",
          .size = {440, 440},
          .content = [this] { return UsageView(m_service.quota(), m_loading, [this] { refresh(); }); },
      })
{
}

UsageWindowController& UsageWindowController::shared()
{
    static auto* controller = new UsageWindowController(Service::shared());
    return *controller;
}

Task<> UsageWindowController::refresh()
{
    m_loading.set(true);
    co_await QuotaClient::refresh(m_service);
    m_loading.set(false);
}

} // namespace orv
