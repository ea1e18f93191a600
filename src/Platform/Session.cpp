#include "Platform/Session.h"

#include "Platform/Freedesktop/BusAddress.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>
#include <xcb/xcb.h>

namespace orv {
namespace {

constexpr auto busVariable = "DBUS_SESSION_BUS_ADDRESS";
constexpr std::array terminationSignals{SIGTERM, SIGINT, SIGHUP};

/// What the variables that were changed for Qt's start held before; null for one that was unset.
QMap<QByteArray, QByteArray> originalEnvironment;

void assign(const QByteArray& name, const QByteArray& value)
{
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

void overrideForQt(const char* name, const QByteArray& value)
{
    originalEnvironment.insert(name, qgetenv(name));
    assign(name, value);
}

void restoreEnvironment()
{
    // Qt keeps the outcome of its first attempt to connect for good.
    if (originalEnvironment.contains(busVariable))
        QDBusConnection::sessionBus();
    for (const auto& [name, value] : originalEnvironment.asKeyValueRange())
        assign(name, value);
}

/// Held until Qt has connected, as an X server resets itself when its last client leaves.
xcb_connection_t* probe = nullptr;

int signalEvent = -1;

/// Qt calls exit() when the X server goes away. Of all that exit() runs, the destructors of the calling thread's
/// thread-local objects come first, while every store is still whole.
struct ExitWatch {
    TerminationSignals* listener = nullptr;

    ~ExitWatch()
    {
        const auto* x11 = listener && qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !xcb_connection_has_error(x11->connection()))
            return;
        Q_EMIT listener->flushRequested();
        std::_Exit(EXIT_FAILURE);
    }
};
thread_local ExitWatch exitWatch;

} // namespace

Result<> prepareDisplay()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        return Error{qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                         ? "No display: DISPLAY is not set. Start Orv from a desktop session."
                         : "No display: DISPLAY is not set. On Wayland, Orv needs Xwayland."};
    }
    probe = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(probe)) {
        xcb_disconnect(probe);
        return Error{"No display: cannot connect to " + display + "."};
    }

    overrideForQt("QT_QPA_PLATFORM", "xcb");
    overrideForQt("QT_NO_GLIB", {}); // GIO's callbacks arrive through Qt's event loop.
    // Qt would launch a bus of its own where there is none, and wait for ever on a frozen one.
    if (!sessionBusAnswers(std::chrono::milliseconds(300)))
        overrideForQt(busVariable, "disabled:");

    qAddPreRoutine([] {
        restoreEnvironment();
        xcb_disconnect(std::exchange(probe, nullptr));
    });
    return Done{};
}

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    signalEvent = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    connect(new QSocketNotifier(signalEvent, QSocketNotifier::Read, this), &QSocketNotifier::activated, this, [this] {
        eventfd_t count = 0;
        ::eventfd_read(signalEvent, &count);
        Q_EMIT received();
    });
    for (const int number : terminationSignals)
        std::signal(number, [](int) { ::eventfd_write(signalEvent, 1); });

    // The login item starts Orv; a session manager that restored it too would open its menu at every login.
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TerminationSignals::flushRequested);
    qGuiApp->installEventFilter(this);
    exitWatch.listener = this;
}

TerminationSignals::~TerminationSignals()
{
    exitWatch.listener = nullptr;
    for (const int number : terminationSignals)
        std::signal(number, SIG_DFL);
    ::close(std::exchange(signalEvent, -1));
}

bool TerminationSignals::eventFilter(QObject* watched, QEvent* event)
{
    // Left to Qt, the session manager's order would be dropped when a window only hides on being closed. Qt's own
    // quit() arrives as the same event, so the signal is queued and the event goes on.
    if (event->type() == QEvent::Quit && event->spontaneous() && watched == qGuiApp) {
        qGuiApp->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &TerminationSignals::received, Qt::QueuedConnection);
    }
    return false;
}

} // namespace orv
