#pragma once

#include "Core/Panels/KeptWindow.h"
#include "Core/Service/Service.h"

namespace orv {

/// The window of the monthly quota. It asks the service again whenever it comes on screen.
class UsageWindowController {
public:
    explicit UsageWindowController(Service& service);
    static UsageWindowController& shared();

    void show() { m_window.show(); }

private:
    Task<> refresh();

    Service& m_service;
    Published<bool> m_loading;
    KeptWindow m_window;
};

} // namespace orv
