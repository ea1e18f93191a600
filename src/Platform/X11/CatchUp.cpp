#include "Platform/X11/CatchUp.h"

#include <QDeadlineTimer>
#include <QFile>

#include <thread>

namespace orv::x11 {
namespace {

using namespace std::chrono_literals;

bool isBusy(quint32 process)
{
    QFile file(QString("/proc/%1/stat").arg(process));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray status = file.readAll();
    const QByteArray state = status.mid(status.lastIndexOf(')') + 2, 1);
    return state == "R" || state == "D" || state == "T";
}

bool answersPing(Connection& connection, xcb_window_t window)
{
    // The answer goes to the root window, for which toolkits use either of these masks.
    const quint32 events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, connection.root(), XCB_CW_EVENT_MASK, &events);

    const xcb_atom_t ping = connection.atom("_NET_WM_PING");
    connection.sendMessage(window, XCB_EVENT_MASK_NO_EVENT, window, connection.atom("WM_PROTOCOLS"),
                           {ping, XCB_CURRENT_TIME, window});
    const auto isAnswer = [&](const void* event) {
        const auto* message = eventAs<xcb_client_message_event_t>(event, XCB_CLIENT_MESSAGE);
        return message && message->data.data32[0] == ping && message->data.data32[1] == XCB_CURRENT_TIME;
    };
    return connection.waitForEvent(isAnswer, 5s);
}

} // namespace

bool waitForClient(Connection& connection, xcb_window_t window)
{
    const QList<quint32> protocols = connection.property(window, connection.atom("WM_PROTOCOLS")).numbers();
    if (protocols.contains(connection.atom("_NET_WM_PING")))
        return answersPing(connection, window);

    std::this_thread::sleep_for(50ms);
    waitUntilIdle(connection, {window}, 3s);
    return true;
}

void waitForWindowManager(Connection& connection)
{
    const xcb_atom_t request = connection.atom("_NET_REQUEST_FRAME_EXTENTS");
    if (!connection.property(connection.root(), connection.atom("_NET_SUPPORTED")).numbers().contains(request))
        return;

    // The one question that a window manager answers about a window that is never shown.
    const xcb_window_t window = connection.createHelperWindow();
    connection.sendMessage(connection.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           window, request, {});
    connection.waitForEvent([](const void* event) { return eventAs<void>(event, XCB_PROPERTY_NOTIFY); }, 1s);
    xcb_destroy_window(connection, window);
}

void waitUntilIdle(Connection& connection, const QList<xcb_window_t>& windows, std::chrono::milliseconds limit)
{
    QList<quint32> processes;
    for (const xcb_window_t window : windows)
        processes += connection.property(window, connection.atom("_NET_WM_PID")).numbers();

    // A process also sleeps while it waits for the server, so it has to be found asleep across several round trips.
    const QDeadlineTimer deadline(limit);
    for (int quietLooks = 0; quietLooks < 4 && !deadline.hasExpired();) {
        connection.sync();
        quietLooks = std::ranges::any_of(processes, isBusy) ? 0 : quietLooks + 1;
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace orv::x11
