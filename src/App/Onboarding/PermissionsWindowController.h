#pragma once

#include "Core/Panels/KeptWindow.h"

namespace orv {

/// The small window that shows the permission rows on their own.
class PermissionsWindowController {
public:
    static PermissionsWindowController& shared();

    void show() { m_window.show(); }

private:
    PermissionsWindowController();

    KeptWindow m_window;
};

} // namespace orv
