#include "Support/Desktop/StandInPortal.h"

#include <QDBusArgument>
#include <QDBusMessage>

#include <linux/input-event-codes.h>
#include <wayland-server-core.h>

namespace orv {
namespace {

constexpr auto service = "org.freedesktop.portal.Desktop";
const QString rootPath = "/org/freedesktop/portal/desktop";
constexpr int evdevOffset = 8;

QString lastWord(const QString& interface)
{
    return interface.section('.', -1);
}

QString pathFor(const QDBusMessage& call, const QString& kind, const QVariant& token)
{
    return QStringList{rootPath, kind, call.service().mid(1).replace('.', '_'), token.toString()}.join('/');
}

} // namespace

StandInPortal::StandInPortal(VirtualDesktop& desktop)
    : m_desktop(desktop)
    , m_compositor(wl_display_create())
{
    const QString socket = desktop.sandbox().path("run/wayland-0");
    wl_display_add_socket(m_compositor, qPrintable(socket));
    m_compositorThread = std::thread(wl_display_run, m_compositor);
    desktop.environment.insert("WAYLAND_DISPLAY", socket);
    desktop.environment.insert("XDG_SESSION_TYPE", "wayland");

    desktop.sessionBus().registerVirtualObject(rootPath, this, QDBusConnection::SubPath);
    desktop.sessionBus().registerService(service);
}

StandInPortal::~StandInPortal()
{
    m_desktop.sessionBus().unregisterObject(rootPath);
    wl_display_terminate(m_compositor);
    m_compositorThread.join();
    wl_display_destroy_clients(m_compositor);
    wl_display_destroy(m_compositor);
}

bool StandInPortal::handleMessage(const QDBusMessage& call, const QDBusConnection& bus)
{
    const QString method = call.member();
    calls.append(method);
    if (method == "Get") {
        const uint version = versions.value(lastWord(call.arguments()[0].toString()));
        return bus.send(version ? call.createReply(QVariant::fromValue(QDBusVariant(version)))
                                : call.createErrorReply(QDBusError::InvalidArgs, "No such interface"));
    }
    if (method.startsWith("NotifyKeyboard"))
        setKey(call);
    else if (method != "Close" && versions.contains(lastWord(call.interface())))
        return handleRequest(call), true;
    return bus.send(call.createReply());
}

void StandInPortal::handleRequest(const QDBusMessage& call)
{
    const auto options = qdbus_cast<QVariantMap>(call.arguments().last());
    const QString request = pathFor(call, "request", options["handle_token"]);
    const bool asksUser = call.member() != "CreateSession" && call.member() != "SelectDevices";
    const Answer given = asksUser ? answer : Answer::Allow;

    // The answer comes before the reply, which a real portal's may too.
    if (given == Answer::Allow)
        emitSignal(request, "Request", "Response", {0U, resultsOf(call, options)});
    else if (given == Answer::Refuse)
        emitSignal(request, "Request", "Response", {1U, QVariantMap()});
    m_desktop.sessionBus().send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
}

QVariantMap StandInPortal::resultsOf(const QDBusMessage& call, const QVariantMap& options)
{
    const QString method = call.member();
    if (method == "CreateSession") {
        const QString session = pathFor(call, "session", options["session_handle_token"]);
        return {{"session_handle", *m_sessions.insert(lastWord(call.interface()), session)}};
    }
    if (method == "BindShortcuts") {
        for (const auto& [id, details] : qdbus_cast<QList<std::pair<QString, QVariantMap>>>(call.arguments()[1]))
            shortcuts.insert(details["preferred_trigger"].toString(), id);
        return {{"shortcuts", call.arguments()[1]}};
    }
    if (method == "SelectDevices")
        receivedRestoreToken = options["restore_token"].toString();
    if (method == "Start")
        return {{"devices", 1U}, {"restore_token", versions["RemoteDesktop"] > 1 ? "remembered" : ""}};
    if (method == "Screenshot") {
        lastScreenshot = m_desktop.home("Screenshot é.png");
        m_desktop.screenshot().save(lastScreenshot);
        return {{"uri", QUrl::fromLocalFile(lastScreenshot).toString(QUrl::FullyEncoded)}};
    }
    return {};
}

void StandInPortal::setKey(const QDBusMessage& call)
{
    const int number = call.arguments()[2].toInt();
    const bool isDown = call.arguments()[3].toBool();
    XDisplay& display = m_desktop.display();
    if (call.member() == "NotifyKeyboardKeycode")
        return display.setKey(number + evdevOffset, isDown);
    if (number > '~' && number >> 8 != 0xff) // Neither ASCII nor a function key.
        return;

    const XDisplay::Key key = display.keyFor(number);
    if (key.isShifted)
        display.setKey(KEY_LEFTSHIFT + evdevOffset, isDown);
    display.setKey(key.code, isDown);
}

void StandInPortal::pressShortcut(const QString& trigger)
{
    waitUntil(trigger + " is bound", [&] { return shortcuts.contains(trigger); });
    const QVariant session = QVariant::fromValue(QDBusObjectPath(m_sessions["GlobalShortcuts"]));
    // A held key repeats.
    for (const char* name : {"Activated", "Activated", "Deactivated"})
        emitSignal(rootPath, "GlobalShortcuts", name, {session, shortcuts[trigger], 0ULL, QVariantMap()});
}

void StandInPortal::revokeKeyboard()
{
    m_desktop.release("Return"); // The one key that a test has seen arrive before Orv lets go of it.
    emitSignal(m_sessions["RemoteDesktop"], "Session", "Closed", {QVariantMap()});
}

void StandInPortal::emitSignal(const QString& path, const QString& interface, const QString& name,
                               const QVariantList& arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, "org.freedesktop.portal." + interface, name);
    signal.setArguments(arguments);
    m_desktop.sessionBus().send(signal);
}

} // namespace orv
