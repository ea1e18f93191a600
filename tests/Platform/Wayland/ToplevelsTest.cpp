#include "Platform/Wayland/Toplevels.h"
#include "Platform/Wayland/XwaylandWindowSystem.h"
#include "Support/Desktop/Waiting.h"
#include "Support/Testing.h"

#include "OrvProtocolsServer.h"
#include "PlasmaWindowManagementServer.h"

#include <mutex>
#include <sys/socket.h>
#include <thread>

namespace orv::wayland {
namespace {

/// A window as the stand-in compositor lists it.
struct Listed {
    QByteArray appId;
    bool isActive = false;
    quint32 processId = 0;
    wl_resource* resource = nullptr;
};

/// A compositor in the test's own process, served on a thread of its own, that lends its list of windows as wlroots
/// or KWin does. The test changes the list inside `change`, and then lets the client read the news with a round trip.
class ListingCompositor {
public:
    ListingCompositor(const wl_interface& manager, int version, QList<Listed> windows)
        : m_wlroots(&manager == &zwlr_foreign_toplevel_manager_v1_interface)
        , m_windows(std::move(windows))
    {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
            abandon("No socket pair.");
        wl_client_create(m_display, ends[0]);
        m_clientEnd = ends[1];
        wl_global_create(m_display, &manager, version, this, &ListingCompositor::bind);
        m_thread = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                const std::scoped_lock locked(m_mutex);
                wl_event_loop_dispatch(wl_display_get_event_loop(m_display), 2);
                wl_display_flush_clients(m_display);
            }
        });
    }

    ~ListingCompositor()
    {
        m_thread.request_stop();
        m_thread.join();
        wl_display_destroy_clients(m_display);
        wl_display_destroy(m_display);
    }

    std::unique_ptr<Compositor> connect()
    {
        qputenv("WAYLAND_DISPLAY", "stand-in");
        qputenv("WAYLAND_SOCKET", QByteArray::number(m_clientEnd));
        std::unique_ptr<Compositor> compositor = Compositor::connect();
        qunsetenv("WAYLAND_DISPLAY");
        if (!compositor)
            abandon("The stand-in compositor does not answer.");
        return compositor;
    }

    void change(const std::function<void(QList<Listed>& windows)>& what)
    {
        const std::scoped_lock locked(m_mutex);
        what(m_windows);
    }

    /// The windows that the client has let go of.
    int released()
    {
        const std::scoped_lock locked(m_mutex);
        return m_released;
    }

    static void sendState(const Listed& window)
    {
        wl_array states;
        wl_array_init(&states);
        if (window.isActive)
            *static_cast<quint32*>(wl_array_add(&states, sizeof(quint32))) =
                ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
        zwlr_foreign_toplevel_handle_v1_send_state(window.resource, &states);
        wl_array_release(&states);
    }

private:
    static int dispatch(const void* self, void* resource, quint32, const wl_message* message, wl_argument* arguments)
    {
        auto* compositor = const_cast<ListingCompositor*>(static_cast<const ListingCompositor*>(self));
        const QByteArray name = message->name;
        if (name == "destroy") {
            ++compositor->m_released;
            wl_resource_destroy(static_cast<wl_resource*>(resource));
        } else if (name == "get_window" || name == "get_window_by_uuid") {
            const int index =
                name == "get_window" ? static_cast<int>(arguments[1].u) : QByteArray(arguments[1].s).toInt();
            compositor->showPlasmaWindow(static_cast<wl_resource*>(resource), arguments[0].n, index);
        }
        return 0;
    }

    static void bind(wl_client* client, void* self, quint32 version, quint32 id)
    {
        auto* compositor = static_cast<ListingCompositor*>(self);
        const bool isWlroots = compositor->m_wlroots;
        wl_resource* manager = wl_resource_create(client,
                                                  isWlroots ? &zwlr_foreign_toplevel_manager_v1_interface
                                                            : &org_kde_plasma_window_management_interface,
                                                  static_cast<int>(version), id);
        wl_resource_set_dispatcher(manager, dispatch, compositor, nullptr, nullptr);
        for (int index = 0; index < compositor->m_windows.size(); ++index) {
            Listed& window = compositor->m_windows[index];
            if (!isWlroots) {
                // KWin numbers its windows, and names them by a uuid too; here both are the index.
                if (version >= ORG_KDE_PLASMA_WINDOW_MANAGEMENT_WINDOW_WITH_UUID_SINCE_VERSION)
                    org_kde_plasma_window_management_send_window_with_uuid(manager, index,
                                                                           QByteArray::number(index).constData());
                else
                    org_kde_plasma_window_management_send_window(manager, index);
                continue;
            }
            window.resource =
                wl_resource_create(client, &zwlr_foreign_toplevel_handle_v1_interface, static_cast<int>(version), 0);
            wl_resource_set_dispatcher(window.resource, dispatch, compositor, nullptr, nullptr);
            zwlr_foreign_toplevel_manager_v1_send_toplevel(manager, window.resource);
            zwlr_foreign_toplevel_handle_v1_send_title(window.resource, "title");
            zwlr_foreign_toplevel_handle_v1_send_app_id(window.resource, window.appId.constData());
            sendState(window);
            zwlr_foreign_toplevel_handle_v1_send_done(window.resource);
        }
    }

    void showPlasmaWindow(wl_resource* manager, quint32 id, int index)
    {
        Listed& window = m_windows[index];
        window.resource = wl_resource_create(wl_resource_get_client(manager), &org_kde_plasma_window_interface,
                                             wl_resource_get_version(manager), id);
        wl_resource_set_dispatcher(window.resource, dispatch, this, nullptr, nullptr);
        org_kde_plasma_window_send_title_changed(window.resource, "title");
        org_kde_plasma_window_send_app_id_changed(window.resource, window.appId.constData());
        org_kde_plasma_window_send_pid_changed(window.resource, window.processId);
        org_kde_plasma_window_send_state_changed(window.resource,
                                                 window.isActive ? ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE : 0);
        org_kde_plasma_window_send_initial_state(window.resource);
    }

    wl_display* m_display = wl_display_create();
    bool m_wlroots;
    QList<Listed> m_windows;
    int m_clientEnd = -1;
    int m_released = 0;
    std::mutex m_mutex;
    std::jthread m_thread;
};

TEST(Toplevels, FollowTheActiveWindowOfWlrootsAsEachChangeIsCompleted)
{
    ListingCompositor server(zwlr_foreign_toplevel_manager_v1_interface, 3, {{"foot", true}, {"mousepad", false}});
    const std::unique_ptr<Compositor> compositor = server.connect();
    const std::unique_ptr<Toplevels> toplevels = Toplevels::watch(*compositor);
    ASSERT_TRUE(toplevels);
    const std::optional<Toplevel> foot = toplevels->active();
    ASSERT_TRUE(foot);
    EXPECT_EQ(foot->appId, "foot");

    // The editor is activated; the terminal's change is complete first.
    server.change([](QList<Listed>& windows) {
        windows[0].isActive = false;
        windows[1].isActive = true;
        for (const Listed& window : windows)
            ListingCompositor::sendState(window);
        zwlr_foreign_toplevel_handle_v1_send_done(windows[0].resource);
    });
    ASSERT_TRUE(compositor->roundTrip());
    EXPECT_EQ(toplevels->active(), std::nullopt);
    server.change([](QList<Listed>& windows) { zwlr_foreign_toplevel_handle_v1_send_done(windows[1].resource); });
    ASSERT_TRUE(compositor->roundTrip());
    const std::optional<Toplevel> editor = toplevels->active();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->appId, "mousepad");
    EXPECT_NE(editor->id, foot->id);

    // Only what changed is told again.
    server.change([](QList<Listed>& windows) {
        zwlr_foreign_toplevel_handle_v1_send_app_id(windows[1].resource, "org.xfce.mousepad");
        zwlr_foreign_toplevel_handle_v1_send_done(windows[1].resource);
    });
    ASSERT_TRUE(compositor->roundTrip());
    EXPECT_EQ(toplevels->active(), (Toplevel{.id = editor->id, .appId = "org.xfce.mousepad"}));

    // A closed window is let go of, and the focus goes back to the terminal, which keeps its id.
    server.change([](QList<Listed>& windows) {
        zwlr_foreign_toplevel_handle_v1_send_closed(windows[1].resource);
        windows[0].isActive = true;
        ListingCompositor::sendState(windows[0]);
        zwlr_foreign_toplevel_handle_v1_send_done(windows[0].resource);
    });
    ASSERT_TRUE(compositor->roundTrip());
    EXPECT_EQ(toplevels->active(), foot);
    ASSERT_TRUE(compositor->roundTrip()); // Which sends what the client asked for meanwhile.
    EXPECT_EQ(server.released(), 1) << "The handle was kept.";
}

TEST(Toplevels, FollowTheActiveWindowOfKWinInEachVersion)
{
    for (const int version : {16, 12}) {
        SCOPED_TRACE(version);
        ListingCompositor server(org_kde_plasma_window_management_interface, version,
                                 {{"org.kde.plasmashell", false, 10}, {"org.kde.konsole", true, 42}});
        const std::unique_ptr<Compositor> compositor = server.connect();
        const std::unique_ptr<Toplevels> toplevels = Toplevels::watch(*compositor);
        ASSERT_TRUE(toplevels);
        const std::optional<Toplevel> konsole = toplevels->active();
        ASSERT_TRUE(konsole);
        EXPECT_EQ(konsole->appId, "org.kde.konsole");
        EXPECT_EQ(konsole->processId, 42);

        server.change([](QList<Listed>& windows) {
            org_kde_plasma_window_send_state_changed(windows[1].resource, 0);
            org_kde_plasma_window_send_state_changed(windows[0].resource,
                                                     ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE);
        });
        ASSERT_TRUE(compositor->roundTrip());
        ASSERT_TRUE(toplevels->active());
        EXPECT_EQ(toplevels->active()->appId, "org.kde.plasmashell");

        server.change([](QList<Listed>& windows) { org_kde_plasma_window_send_unmapped(windows[0].resource); });
        ASSERT_TRUE(compositor->roundTrip());
        EXPECT_EQ(toplevels->active(), std::nullopt);
        ASSERT_TRUE(compositor->roundTrip());
        EXPECT_EQ(server.released(), 1) << "The window was kept.";
    }
}

TEST(Toplevels, AreUnknownWhereTheCompositorLendsNoList)
{
    ListingCompositor server(wl_output_interface, 1, {});
    const std::unique_ptr<Compositor> compositor = server.connect();
    EXPECT_FALSE(Toplevels::watch(*compositor));
}

TEST(NativeWindows, AreKnownByTheirApplicationAndNeverTakenForAnX11Window)
{
    const FocusedWindow foot = nativeWindow({.id = 1, .appId = "foot"});
    EXPECT_TRUE(foot.isKnown());
    EXPECT_TRUE(isNative(foot));
    EXPECT_GT(foot.id, 0xFFFF'FFFFU);
    EXPECT_FALSE(foot.belongsToOrv);
    EXPECT_TRUE(isTerminal(foot));
    EXPECT_NE(nativeWindow({.id = 2, .appId = "foot"}), foot);
    EXPECT_FALSE(isNative({.id = 0x1e0'0007, .windowClass = "XTerm"}));

    // The compositor lists Orv's windows on Xwayland too, under its class or with its process.
    EXPECT_TRUE(nativeWindow({.id = 3, .appId = QCoreApplication::applicationName().toUpper()}).belongsToOrv);
    EXPECT_TRUE(nativeWindow({.id = 4, .appId = "", .processId = QCoreApplication::applicationPid()}).belongsToOrv);
}

} // namespace
} // namespace orv::wayland
