#include "Platform/Freedesktop/GioNetworkMonitor.h"

#include "Platform/Waiting.h"

#include <gio/gio.h>

namespace orv {
namespace {

void onNetworkChanged(GNetworkMonitor*, gboolean isAvailable, gpointer self)
{
    static_cast<NetworkMonitor*>(self)->report(isAvailable);
}

} // namespace

GioNetworkMonitor::GioNetworkMonitor()
{
    // Making the monitor loads modules and waits for the system bus. Its signals come on the main thread all the same.
    runDetached(g_network_monitor_get_default, [self = QPointer(this)](GNetworkMonitor* monitor) {
        if (!self)
            return;
        const gulong id = g_signal_connect(monitor, "network-changed", G_CALLBACK(onNetworkChanged), self.data());
        self->m_subscription = {monitor, [id](void* source) { g_signal_handler_disconnect(source, id); }};
        self->report(g_network_monitor_get_network_available(monitor));
    });
}

} // namespace orv
