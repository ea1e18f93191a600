#include "Platform/Wayland/Toplevels.h"

#include "PlasmaWindowManagement.h"
#include "WaylandProtocols.h"

#include <map>

namespace orv::wayland {
namespace {

/// For the events that say nothing about the focus.
constexpr auto ignored = [](auto...) {};

/// The windows of one list, by the compositor's object for each.
template <typename Handle>
class Windows {
public:
    struct Window {
        Proxy<Handle> handle;
        Toplevel shown; ///< As the compositor last completed it.
        bool isActive = false;
    };

    Window& add(Handle* handle)
    {
        Window& window = m_windows[handle];
        window.handle.reset(handle);
        window.shown.id = ++m_lastId;
        return window;
    }

    Window* find(Handle* handle)
    {
        const auto found = m_windows.find(handle);
        return found == m_windows.end() ? nullptr : &found->second;
    }

    void remove(Handle* handle) { m_windows.erase(handle); }

    [[nodiscard]] std::optional<Toplevel> active() const
    {
        for (const auto& [handle, window] : m_windows) {
            if (window.isActive)
                return window.shown;
        }
        return std::nullopt;
    }

private:
    std::map<Handle*, Window> m_windows;
    quint64 m_lastId = 0;
};

/// wlroots' list. A window's changes come in groups, each completed by `done`.
class ForeignToplevels : public Toplevels {
public:
    using Handle = zwlr_foreign_toplevel_handle_v1;

    explicit ForeignToplevels(Compositor& compositor)
        : m_manager(compositor.bind<zwlr_foreign_toplevel_manager_v1>(zwlr_foreign_toplevel_manager_v1_interface, 3))
    {
        static constexpr zwlr_foreign_toplevel_manager_v1_listener listener{
            .toplevel = [](void* self, zwlr_foreign_toplevel_manager_v1*,
                           Handle* handle) { static_cast<ForeignToplevels*>(self)->add(handle); },
            .finished = ignored,
        };
        zwlr_foreign_toplevel_manager_v1_add_listener(m_manager.get(), &listener, this);
    }

    std::optional<Toplevel> active() const override { return m_windows.active(); }

private:
    struct Pending {
        QString appId;
        bool isActive = false;
    };

    void add(Handle* handle)
    {
        static constexpr zwlr_foreign_toplevel_handle_v1_listener listener{
            .title = ignored,
            .app_id = [](void* self, Handle* handle,
                         const char* appId) { static_cast<ForeignToplevels*>(self)->m_pending[handle].appId = appId; },
            .output_enter = ignored,
            .output_leave = ignored,
            .state =
                [](void* self, Handle* handle, wl_array* states) {
                    const std::span<const quint32> values(static_cast<const quint32*>(states->data),
                                                          states->size / sizeof(quint32));
                    static_cast<ForeignToplevels*>(self)->m_pending[handle].isActive =
                        std::ranges::find(values, ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) != values.end();
                },
            .done = [](void* self, Handle* handle) { static_cast<ForeignToplevels*>(self)->complete(handle); },
            .closed =
                [](void* self, Handle* handle) {
                    auto* toplevels = static_cast<ForeignToplevels*>(self);
                    toplevels->m_pending.erase(handle);
                    zwlr_foreign_toplevel_handle_v1_destroy(
                        toplevels->m_windows.find(handle)->handle.release()); // Tells the compositor.
                    toplevels->m_windows.remove(handle);
                },
            .parent = ignored,
        };
        m_windows.add(handle);
        // A state or an id that has not changed is not told again.
        m_pending[handle] = {};
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, this);
    }

    void complete(Handle* handle)
    {
        auto* window = m_windows.find(handle);
        const Pending& pending = m_pending[handle];
        window->shown.appId = pending.appId;
        window->isActive = pending.isActive;
    }

    Proxy<zwlr_foreign_toplevel_manager_v1> m_manager;
    Windows<Handle> m_windows;
    std::map<Handle*, Pending> m_pending;
};

/// KWin's list. Each window is announced by its id, and tells its state once asked for.
class PlasmaWindows : public Toplevels {
public:
    using Handle = org_kde_plasma_window;

    explicit PlasmaWindows(Compositor& compositor)
        : m_manager(compositor.bind<org_kde_plasma_window_management>(org_kde_plasma_window_management_interface,
                                                                      newestVersion))
    {
        static constexpr org_kde_plasma_window_management_listener listener{
            .show_desktop_changed = ignored,
            .window =
                [](void* self, org_kde_plasma_window_management* manager, quint32 id) {
                    // Later versions announce each window by its uuid as well, which is the way to ask for it.
                    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(manager))
                        < ORG_KDE_PLASMA_WINDOW_MANAGEMENT_WINDOW_WITH_UUID_SINCE_VERSION)
                        static_cast<PlasmaWindows*>(self)->add(
                            org_kde_plasma_window_management_get_window(manager, id));
                },
            .stacking_order_changed = ignored,
            .stacking_order_uuid_changed = ignored,
            .window_with_uuid =
                [](void* self, org_kde_plasma_window_management* manager, quint32, const char* uuid) {
                    static_cast<PlasmaWindows*>(self)->add(
                        org_kde_plasma_window_management_get_window_by_uuid(manager, uuid));
                },
        };
        org_kde_plasma_window_management_add_listener(m_manager.get(), &listener, this);
    }

    std::optional<Toplevel> active() const override { return m_windows.active(); }

private:
    /// The newest whose events are all handled here.
    static constexpr quint32 newestVersion = 16;

    static PlasmaWindows* of(void* self) { return static_cast<PlasmaWindows*>(self); }

    void add(Handle* handle)
    {
        static constexpr org_kde_plasma_window_listener listener{
            .title_changed = ignored,
            .app_id_changed = [](void* self, Handle* handle,
                                 const char* appId) { of(self)->m_windows.find(handle)->shown.appId = appId; },
            .state_changed =
                [](void* self, Handle* handle, quint32 flags) {
                    of(self)->m_windows.find(handle)->isActive = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE;
                },
            .virtual_desktop_changed = ignored,
            .themed_icon_name_changed = ignored,
            .unmapped =
                [](void* self, Handle* handle) {
                    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(handle))
                        >= ORG_KDE_PLASMA_WINDOW_DESTROY_SINCE_VERSION)
                        org_kde_plasma_window_destroy(of(self)->m_windows.find(handle)->handle.release());
                    of(self)->m_windows.remove(handle);
                },
            .initial_state = ignored,
            .parent_window = ignored,
            .geometry = ignored,
            .icon_changed = ignored,
            .pid_changed = [](void* self, Handle* handle,
                              quint32 pid) { of(self)->m_windows.find(handle)->shown.processId = pid; },
            .virtual_desktop_entered = ignored,
            .virtual_desktop_left = ignored,
            .application_menu = ignored,
            .activity_entered = ignored,
            .activity_left = ignored,
            .resource_name_changed = ignored,
        };
        m_windows.add(handle);
        org_kde_plasma_window_add_listener(handle, &listener, this);
    }

    Proxy<org_kde_plasma_window_management> m_manager;
    Windows<Handle> m_windows;
};

} // namespace

std::unique_ptr<Toplevels> Toplevels::watch(Compositor& compositor)
{
    std::unique_ptr<Toplevels> toplevels;
    if (compositor.offers(zwlr_foreign_toplevel_manager_v1_interface))
        toplevels = std::make_unique<ForeignToplevels>(compositor);
    else if (compositor.offers(org_kde_plasma_window_management_interface))
        toplevels = std::make_unique<PlasmaWindows>(compositor);
    // The windows are announced at the first round trip; KWin tells a window's state at the next, once asked.
    if (toplevels && !(compositor.roundTrip() && compositor.roundTrip()))
        return nullptr;
    return toplevels;
}

} // namespace orv::wayland
