#include "Platform/Wayland/Compositor.h"

#include <QDeadlineTimer>

#include <poll.h>

namespace orv::wayland {

std::unique_ptr<Compositor> Compositor::connect()
{
    wl_display* display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? nullptr : wl_display_connect(nullptr);
    std::unique_ptr<Compositor> compositor(display ? new Compositor(display) : nullptr);
    return compositor && compositor->roundTrip() ? std::move(compositor) : nullptr;
}

Compositor::Compositor(wl_display* display)
    : m_display(display, wl_display_disconnect)
    , m_registry(wl_display_get_registry(display))
{
    static constexpr wl_registry_listener listener{
        .global =
            [](void* self, wl_registry*, quint32 name, const char* interface, quint32 version) {
                // Of several seats, the first is the user's.
                auto& globals = static_cast<Compositor*>(self)->m_globals;
                if (!globals.contains(interface))
                    globals.insert(interface, {name, version});
            },
        .global_remove = [](void*, wl_registry*, quint32) {},
    };
    wl_registry_add_listener(m_registry.get(), &listener, this);
}

bool Compositor::roundTrip()
{
    static constexpr wl_callback_listener listener{
        .done = [](void* isDone, wl_callback*, quint32) { *static_cast<bool*>(isDone) = true; }};
    bool isDone = false;
    const Proxy<wl_callback> callback(wl_display_sync(display()));
    wl_callback_add_listener(callback.get(), &listener, &isDone);

    const QDeadlineTimer deadline(std::chrono::seconds(5));
    while (!isDone && !deadline.hasExpired()) {
        wl_display_flush(display());
        pollfd input{.fd = wl_display_get_fd(display()), .events = POLLIN};
        if (::poll(&input, 1, static_cast<int>(deadline.remainingTime())) > 0 && wl_display_dispatch(display()) < 0)
            return false;
    }
    return isDone;
}

} // namespace orv::wayland
