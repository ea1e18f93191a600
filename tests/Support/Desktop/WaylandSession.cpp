#include "Support/Desktop/WaylandSession.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

#include <linux/input-event-codes.h>
#include <sys/stat.h>

namespace orv {
namespace {

/// The folder of the X servers' sockets, which a booted system makes. sway's Xwayland makes it when it is missing, as
/// in a container; KWin 6 then runs without Xwayland, and mutter 48 stops.
void ensureX11SocketFolder()
{
    constexpr auto folder = "/tmp/.X11-unix";
    if (mkdir(folder, 01777) == 0)
        chmod(folder, 01777); // Past the umask.
    else if (errno != EEXIST)
        abandon(QString("Could not make %1: %2").arg(folder, strerror(errno)));
}

} // namespace

void WaylandSession::start(const QString& name, const std::function<void(VirtualDesktop&)>& startCompositor)
{
    ensureX11SocketFolder();
    m_desktop.emplace(DesktopOptions{.startWayland = [&](VirtualDesktop& desktop) {
        desktop.environment.insert("XDG_SESSION_TYPE", "wayland");
        desktop.environment.insert("XDG_CURRENT_DESKTOP", name);
        QDir().mkpath(desktop.home("Pictures"));
        desktop.start({"pipewire"});
        waitUntil("PipeWire runs", [&] { return QFile::exists(desktop.sandbox().path("run/pipewire-0")); });
        startCompositor(desktop);
    }});
}

QString WaylandSession::displayReporter(VirtualDesktop& desktop)
{
    desktop.installCommand("report-displays", R"(echo "$DISPLAY $WAYLAND_DISPLAY" >"$XDG_RUNTIME_DIR/displays")");
    return "report-displays";
}

bool WaylandSession::adoptReportedDisplays(VirtualDesktop& desktop)
{
    const QString report = desktop.sandbox().path("run/displays");
    waitUntil("the compositor runs", [&] { return contentsOf(report).endsWith('\n'); });
    // The X display is empty where the compositor runs without Xwayland.
    const QByteArrayList names = contentsOf(report).chopped(1).split(' ');
    QFile::remove(report);
    desktop.environment.insert("DISPLAY", names.value(0));
    desktop.environment.insert("WAYLAND_DISPLAY", names.value(1));
    return !names.value(0).isEmpty();
}

void WaylandSession::startPortals(const QStringList& backEnds)
{
    // Left to itself, the portal offers the interfaces of every desktop that is installed.
    const QString folder = desktop().sandbox().path("portals/");
    desktop().environment.insert("XDG_DESKTOP_PORTAL_DIR", folder);
    for (const QString& name : backEnds) {
        const QString file = "/usr/share/xdg-desktop-portal/portals/" + name + ".portal";
        if (QFile::exists(file)) // GNOME 48 has merged its two into one.
            writeFile(folder + name + ".portal", contentsOf(file));
    }
    desktop().startService("org.freedesktop.impl.portal.PermissionStore", {"/usr/libexec/xdg-permission-store"});
    desktop().startService("org.freedesktop.portal.Desktop", {"/usr/libexec/xdg-desktop-portal"});
}

bool WaylandSession::isTrayHostRegistered()
{
    QDBusMessage ask = QDBusMessage::createMethodCall("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                                                      "org.freedesktop.DBus.Properties", "Get");
    ask.setArguments({"org.kde.StatusNotifierWatcher", "IsStatusNotifierHostRegistered"});
    const QDBusMessage reply = desktop().sessionBus().call(ask);
    return reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
}

void WaylandSession::waitForTrayHost()
{
    waitUntil("the panel's tray has registered", [&] { return isTrayHostRegistered(); });
}

QString WaylandSession::pressCommand(const QString& id)
{
    return '"' + QCoreApplication::applicationDirPath() + "/orv\" --press " + id;
}

std::unique_ptr<wayland::Compositor> WaylandSession::connectToCompositor()
{
    qputenv("WAYLAND_DISPLAY",
            desktop().sandbox().path("run/" + desktop().environment.value("WAYLAND_DISPLAY")).toUtf8());
    std::unique_ptr<wayland::Compositor> compositor = wayland::Compositor::connect();
    qunsetenv("WAYLAND_DISPLAY");
    if (!compositor)
        abandon("The compositor does not answer.");
    return compositor;
}

void WaylandSession::press(const QString& combinations)
{
    static const QHash<QString, quint32> codes{{"ctrl", KEY_LEFTCTRL},
                                               {"a", KEY_A},
                                               {"BackSpace", KEY_BACKSPACE},
                                               {"alt", KEY_LEFTALT},
                                               {"shift", KEY_LEFTSHIFT},
                                               {"Return", KEY_ENTER},
                                               {"Escape", KEY_ESC},
                                               {"Up", KEY_UP},
                                               {"Down", KEY_DOWN},
                                               {"Home", KEY_HOME},
                                               {"End", KEY_END},
                                               {"backslash", KEY_BACKSLASH},
                                               {"g", KEY_G},
                                               {"i", KEY_I},
                                               {"n", KEY_N},
                                               {"space", KEY_SPACE},
                                               {"Tab", KEY_TAB},
                                               {"o", KEY_O},
                                               {"s", KEY_S},
                                               {"t", KEY_T},
                                               {"u", KEY_U},
                                               {"y", KEY_Y},
                                               {"Caps_Lock", KEY_CAPSLOCK}};
    for (const QString& combination : combinations.split(' ')) {
        const QStringList keys = combination.split('+');
        for (const QString& key : keys)
            setKey(codes.value(key), true);
        for (const QString& key : keys | std::views::reverse)
            setKey(codes.value(key), false);
    }
}

void WaylandSession::pointAt(const QPoint&)
{
    abandon("This desktop's pointer cannot be driven.");
}

void WaylandSession::setButton(quint32, bool)
{
    abandon("This desktop's pointer cannot be driven.");
}

void WaylandSession::clickButton(quint32 button)
{
    setButton(button, true);
    setButton(button, false);
}

void WaylandSession::dragOverXwayland(QPoint from, QPoint to)
{
    const auto arrive = [this](QPoint at, const QString& what) {
        int nudge = 0;
        waitUntil("Xwayland has the pointer " + what, [&] {
            pointAt(at + QPoint(nudge ^= 1, 0));
            pointAt(at);
            return eventually([&] { return desktop().display().pointerPosition() == at; }, 1s);
        });
    };
    constexpr int steps = 16;
    arrive(from, "where the drag begins");
    setButton(BTN_LEFT, true);
    for (int step = 1; step < steps; ++step) {
        pointAt(from + (to - from) * step / steps);
        QTest::qWait(15);
    }
    arrive(to, "where the drag ends");
    setButton(BTN_LEFT, false);
}

void WaylandSession::startPanel()
{
    abandon("This desktop's panel is not known here.");
}

QImage WaylandSession::screen()
{
    return {};
}

void WaylandSession::useLayout(const QString&, bool)
{
    abandon("This desktop's keyboard keeps its layout.");
}

QStringList WaylandSession::savedScreenshots()
{
    QStringList files;
    for (QDirIterator found(desktop().home("Pictures"), QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files.append(found.next());
    return files;
}

bool WaylandSession::remembersKeyboardConsent()
{
    QDBusMessage question = QDBusMessage::createMethodCall(
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.DBus.Properties", "Get");
    question.setArguments({"org.freedesktop.portal.RemoteDesktop", "version"});
    const QDBusMessage reply = desktop().sessionBus().call(question);
    return reply.type() == QDBusMessage::ReplyMessage
        && reply.arguments().value(0).value<QDBusVariant>().variant().toUInt() >= 2;
}

void WaylandSession::allowKeyboard()
{
    if (asksForKeyboard())
        waitUntil("the desktop asks", [this] { return allowKeyboardIfAsked(); });
}

Process& WaylandSession::startFocused(const QStringList& command, const std::function<bool()>& isReady)
{
    // Its log of the protocol is the one way to learn, on any compositor, that it has the keyboard.
    Process& program = desktop().start(QStringList{"env", "WAYLAND_DEBUG=client"} + command);
    const QRegularExpression focus(R"(wl_keyboard.\d+\.enter)");
    waitUntil("it has the keyboard", [&] { return isReady() && program.errors().contains(focus); });
    return program;
}

void WaylandSession::openEditor(const QByteArray& text)
{
    m_editedFile = desktop().home("notes.txt");
    writeFile(m_editedFile, text);
    m_editor =
        &startFocused({"GDK_BACKEND=wayland", "GSETTINGS_BACKEND=memory", "mousepad", "--disable-server", m_editedFile},
                      [] { return true; });
    m_pastes = 0;
}

testing::AssertionResult WaylandSession::editorHolds(const QByteArray& text, std::chrono::milliseconds patience)
{
    const auto saved = [&] {
        press("ctrl+s");
        return eventually([&] { return contentsOf(m_editedFile) == text; }, 1s);
    };
    if (eventually(saved, patience))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
        << QString("the editor holds \"%1\"").arg(QString(contentsOf(m_editedFile))).toStdString();
}

void WaylandSession::waitForPaste()
{
    // In the editor's log of the protocol.
    static const QRegularExpression fetch(R"(wl_data_offer.\d+\.receive\()");
    static const QRegularExpression key(R"(wl_keyboard.\d+\.(?:key\(\d+, \d+, (\d+), (\d)\)|leave\())");
    waitUntil("the editor has pasted", [this] {
        const QString log = m_editor->errors();
        qsizetype fetches = 0;
        for (QRegularExpressionMatchIterator found = fetch.globalMatch(log); found.hasNext(); found.next())
            ++fetches;
        QSet<int> down;
        for (QRegularExpressionMatchIterator found = key.globalMatch(log); found.hasNext();) {
            const QRegularExpressionMatch change = found.next();
            if (change.captured(1).isEmpty())
                down.clear(); // The keyboard has left it.
            else if (change.captured(2) == "1")
                down.insert(change.captured(1).toInt());
            else
                down.remove(change.captured(1).toInt());
        }
        if (fetches <= m_pastes || !down.isEmpty())
            return false;
        m_pastes = fetches;
        return true;
    });
}

void WaylandSession::openTerminal(const QStringList& program)
{
    const QString record = desktop().sandbox().path("terminal");
    // It paints once it has grown to its full size.
    const QString script = QString(R"sh(stty -icanon -isig -iexten -ixon -echo
        until [ $(tput cols) -gt 120 ]; do sleep 0.1; done
        printf '\033[48;2;%1;%2;%3m\033[2J'; exec cat >"$0")sh")
                               .arg(terminalColour.red())
                               .arg(terminalColour.green())
                               .arg(terminalColour.blue());
    startFocused((program.isEmpty() ? terminalCommand() : program) + QStringList{"sh", "-c", script, record},
                 [&] { return QFile::exists(record); });
}

QString WaylandSession::received()
{
    return QString::fromUtf8(contentsOf(desktop().sandbox().path("terminal")));
}

testing::AssertionResult WaylandSession::receives(const QString& text)
{
    return comesTrue([&] { return received() == text; }, [&] { return "the terminal received \"" + received() + '"'; });
}

void WaylandSession::setClipboard(const QByteArray& bytes, const QString& type)
{
    desktop().run({"wl-copy", "--type", type}, bytes);
    if (!clipboardHolds(bytes, type))
        abandon("Could not fill the clipboard.");
}

testing::AssertionResult WaylandSession::clipboardHolds(const QByteArray& bytes, const QString& type)
{
    const auto paste = [&] {
        Process reader(desktop().sandbox(), {"wl-paste", "--no-newline", "--type", type}, desktop().environment);
        reader.wait();
        return reader.output();
    };
    return comesTrue([&] { return paste() == bytes; },
                     [&] { return "the clipboard holds " + QString(paste().left(500)); });
}

} // namespace orv
