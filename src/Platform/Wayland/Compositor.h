#pragma once

#include <QHash>

#include <chrono>
#include <memory>
#include <vector>
#include <wayland-client.h>

namespace orv::wayland {

/// An object of the protocol that is forgotten, without a word to the compositor, when its owner goes.
struct Forget {
    void operator()(void* proxy) const { wl_proxy_destroy(static_cast<wl_proxy*>(proxy)); }
};
template <typename T>
using Proxy = std::unique_ptr<T, Forget>;

/// A connection to the Wayland compositor, for what Xwayland cannot do. It must outlive its proxies.
class Compositor {
public:
    /// Connects and learns what is on offer. Null when there is no compositor, or it does not answer.
    static std::unique_ptr<Compositor> connect();

    [[nodiscard]] wl_display* display() const { return m_display.get(); }
    [[nodiscard]] bool offers(const wl_interface& interface) const { return m_globals.contains(interface.name); }

    /// The global in the newest version up to `version`. It has to be on offer.
    template <typename T>
    Proxy<T> bind(const wl_interface& interface, quint32 version)
    {
        const Global global = m_globals.value(interface.name);
        return Proxy<T>(static_cast<T*>(
            wl_registry_bind(m_registry.get(), global.name, &interface, std::min(version, global.version))));
    }

    /// Blocks until the compositor has served everything sent so far. False when it is gone, refused, or is frozen.
    [[nodiscard]] bool roundTrip();

private:
    struct Global {
        quint32 name = 0;
        quint32 version = 0;
    };

    explicit Compositor(wl_display* display);

    std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> m_display;
    Proxy<wl_registry> m_registry;
    QHash<QByteArray, Global> m_globals;
};

} // namespace orv::wayland
