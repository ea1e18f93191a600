#include "Platform/X11/CatchUp.h"

#include "Platform/Freedesktop/IBusRules.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <atomic>
#include <thread>

#include <sys/socket.h>

#include <xcb/res.h>

namespace orv::x11 {
namespace {

using namespace std::chrono_literals;

/// The fields of the process's status after its name: its state, its parent, and so on.
QList<QByteArray> statusOf(quint32 process)
{
    QFile file(QString("/proc/%1/stat").arg(process));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray status = file.readAll();
    return status.mid(status.lastIndexOf(')') + 2).split(' ');
}

bool isBusy(quint32 process)
{
    const QByteArray state = statusOf(process).value(0);
    return state == "R" || state == "D" || state == "T";
}

/// Stopped by a signal or a debugger: it reads nothing until it goes on.
bool isStopped(quint32 process)
{
    const QByteArray state = statusOf(process).value(0);
    return state == "T" || state == "t";
}

std::optional<quint32> parentOf(quint32 process)
{
    bool isNumber = false;
    const quint32 parent = statusOf(process).value(1).toUInt(&isNumber);
    return isNumber ? std::optional(parent) : std::nullopt;
}

/// IBus's XIM server hands each key over IBus's bus to the daemon, which hands it to the engine's process, and each
/// sleeps while it waits for the next. The daemon starts the engines; its XIM server it leaves to init, so it is found
/// by the file in which the daemon gives its address. fcitx5 is one process.
QList<quint32> ibusProcesses()
{
    const std::optional<ibus::Daemon> daemon = ibus::findDaemon(QProcessEnvironment::systemEnvironment());
    if (!daemon || !daemon->process)
        return {};
    const auto daemonProcess = static_cast<quint32>(*daemon->process);
    QList<quint32> processes{daemonProcess};
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const quint32 process = entry.toUInt(&isProcess);
        if (isProcess && parentOf(process) == daemonProcess)
            processes.append(process);
    }
    return processes;
}

/// A window answers the ping only once it has read the events queued before it, and toolkits look a key up as they
/// read it.
bool answersPing(Connection& connection, xcb_window_t window, std::chrono::milliseconds limit)
{
    // The answer goes to the root window, for which toolkits use either of these masks.
    const quint32 events = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, connection.root(), XCB_CW_EVENT_MASK, &events);

    // Every client that listens on the root sees every answer: one to a ping that went unanswered earlier, from an
    // application that has just been resumed, must not pass for this one. The time is only echoed back.
    static std::atomic<quint32> pings = static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
    const quint32 stamp = ++pings;
    const xcb_atom_t ping = connection.atom("_NET_WM_PING");
    connection.sendMessage(window, XCB_EVENT_MASK_NO_EVENT, window, connection.atom("WM_PROTOCOLS"),
                           {ping, stamp, window});
    const auto isAnswer = [&](const void* event) {
        const auto* message = eventAs<xcb_client_message_event_t>(event, XCB_CLIENT_MESSAGE);
        return message && message->data.data32[0] == ping && message->data.data32[1] == stamp;
    };
    return connection.waitForEvent(isAnswer, limit);
}

bool exists(Connection& connection, xcb_window_t window)
{
    return connection.reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(connection, window)) != nullptr;
}

/// The process of the client that made `window`, as the server knows it.
std::optional<quint32> processOf(Connection& connection, xcb_window_t window)
{
    const xcb_res_client_id_spec_t spec{.client = window, .mask = XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto ids = connection.reply(xcb_res_query_client_ids_reply, xcb_res_query_client_ids(connection, 1, &spec));
    if (!ids)
        return std::nullopt;
    for (auto id = xcb_res_query_client_ids_ids_iterator(ids.get()); id.rem > 0; xcb_res_client_id_value_next(&id)) {
        if ((id.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID)
            && xcb_res_client_id_value_value_length(id.data) == 1)
            return *xcb_res_client_id_value_value(id.data);
    }
    return std::nullopt;
}

QList<quint32> processesOf(Connection& connection, const QList<xcb_window_t>& windows)
{
    QList<quint32> processes;
    for (const xcb_window_t window : windows) {
        const QList<quint32> named = connection.property(window, connection.atom("_NET_WM_PID")).numbers();
        const std::optional<quint32> known = named.isEmpty() ? processOf(connection, window) : named.first();
        if (known)
            processes.append(*known);
    }
    return processes;
}

/// The windows of the input method servers that an application may hand its keys to over XIM. Each server looks a key
/// up, and gives it back to the application to look up again unless it used it.
QList<xcb_window_t> inputMethodServers(Connection& connection)
{
    QList<xcb_window_t> servers;
    for (const xcb_atom_t name : connection.property(connection.root(), connection.atom("XIM_SERVERS")).numbers()) {
        const xcb_window_t owner = connection.ownerOf(name);
        if (owner != XCB_NONE)
            servers.append(owner);
    }
    return servers;
}

/// The X server's own process, when it is on this machine.
std::optional<quint32> serverProcess(Connection& connection)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(xcb_get_file_descriptor(connection), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0)
        return std::nullopt;
    return static_cast<quint32>(peer.pid);
}

/// A process also sleeps while it waits for the server, so it has to be found asleep across several round trips, and
/// for at least `calm`, as one may also sleep on a timer with work still to do.
void waitUntilAsleep(Connection& connection, const QList<quint32>& processes, std::chrono::milliseconds limit,
                     std::chrono::milliseconds calm = 0ms)
{
    const QDeadlineTimer deadline(limit);
    QDeadlineTimer calmEnough(calm);
    for (int quietLooks = 0; (quietLooks < 4 || !calmEnough.hasExpired()) && !deadline.hasExpired();) {
        connection.sync();
        std::this_thread::sleep_for(1ms);
        const bool busy = std::ranges::any_of(processes, isBusy);
        quietLooks = busy ? 0 : quietLooks + 1;
        if (busy)
            calmEnough.setRemainingTime(calm);
    }
}

/// Waits while any of the processes is stopped.
bool waitWhileStopped(const QList<quint32>& processes, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (std::ranges::any_of(processes, isStopped)) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool takesPing(Connection& connection, xcb_window_t window)
{
    const QList<quint32> protocols = connection.property(window, connection.atom("WM_PROTOCOLS")).numbers();
    return protocols.contains(connection.atom("_NET_WM_PING"));
}

} // namespace

bool isReading(Connection& connection, xcb_window_t window, std::chrono::milliseconds limit)
{
    if (!exists(connection, window))
        return false;
    if (takesPing(connection, window))
        return answersPing(connection, window, limit);
    return waitWhileStopped(processesOf(connection, {window}), limit);
}

bool answers(Connection& connection, xcb_window_t window, std::chrono::milliseconds limit)
{
    if (!exists(connection, window))
        return false;
    if (takesPing(connection, window))
        return answersPing(connection, window, limit);

    // Without the ping, as with xterm, only its process tells: asleep, it has read what there was to read. One that
    // is busy throughout, say drawing a flood of output, reads its events between whiles. A stopped one reads nothing.
    // The application also sleeps while it waits for the server to answer, as when it fetches the keymap that a key is
    // to be looked up in: then the server is awake. Found asleep alone, on a busy machine (Debian unstable, xterm), it
    // had not yet had the keymap of Orv's borrowed keys when Orv gave them back, and lost their characters.
    const QDeadlineTimer deadline(limit);
    std::this_thread::sleep_for(std::min(limit, 50ms));
    const QList<quint32> application = processesOf(connection, {window});
    QList<quint32> processes = application;
    if (const std::optional<quint32> server = serverProcess(connection))
        processes.append(*server);
    waitUntilAsleep(connection, processes, std::min(limit, 3000ms));
    return waitWhileStopped(application, std::chrono::milliseconds(deadline.remainingTime()));
}

bool waitForClient(Connection& connection, xcb_window_t window, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    const auto remaining = [&deadline] { return std::chrono::milliseconds(deadline.remainingTime()); };
    if (!answers(connection, window, limit))
        return false;
    const QList<xcb_window_t> servers = inputMethodServers(connection);
    if (servers.isEmpty())
        return true;
    // Measured with xterm and fcitx5 5.0 on a busy machine: once fcitx5 has had Pinyin on in a window, it takes that
    // window's keys one at a time, each with a round trip through the X server, and xterm looks each up when fcitx5
    // gives it back. So xterm falls idle with keys still to come, and they are only through once xterm, fcitx5 and
    // the X server between them are all found asleep at once; under IBus, its daemon and engines too.
    QList<quint32> processes = processesOf(connection, servers + QList{window});
    processes += ibusProcesses();
    if (const std::optional<quint32> server = serverProcess(connection))
        processes.append(*server);
    waitUntilAsleep(connection, processes, std::max(remaining(), 0ms), 100ms);
    return answers(connection, window, std::max(remaining(), 500ms));
}

bool hasInputMethodServer(Connection& connection)
{
    return !inputMethodServers(connection).isEmpty();
}

std::optional<quint32> processBehind(Connection& connection, xcb_window_t window)
{
    // Not `_NET_WM_PID`, which a client on another machine sets to a process there.
    return processOf(connection, window);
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
    waitUntilAsleep(connection, processesOf(connection, windows), limit);
}

} // namespace orv::x11
