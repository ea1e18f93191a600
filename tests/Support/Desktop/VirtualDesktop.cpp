#include "Support/Desktop/VirtualDesktop.h"

#include "Base/BuildSettings.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orv {

namespace {

// It names no service folders, so nothing runs on it that the test did not start.
constexpr auto busConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <servicedir>%2</servicedir>
  <policy context="default"><allow send_destination="*"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>)";

// Click to focus, and no key of its own.
constexpr auto openboxConfiguration = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Plain</name><titleLayout>LC</titleLayout><animateIconify>no</animateIconify>
    <font place="ActiveWindow"><name>Inter</name><size>10</size><weight>bold</weight></font>
    <font place="InactiveWindow"><name>Inter</name><size>10</size><weight>bold</weight></font>
  </theme>
  <desktops><number>1</number></desktops>
  <mouse>
    <context name="Client Titlebar Desktop">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar"><mousebind button="Left" action="Drag"><action name="Move"/></mousebind></context>
    <context name="Close"><mousebind button="Left" action="Click"><action name="Close"/></mousebind></context>
  </mouse>
</openbox_config>)";

constexpr auto openboxTheme = R"(
border.width: 1
border.color: #45454d
window.*.title.separator.color: #2b2b30
padding.width: 10
padding.height: 7
window.handle.width: 0
window.client.padding.width: 0
window.client.padding.height: 0
window.label.text.justify: center
window.*.title.bg: flat solid
window.*.title.bg.color: #2b2b30
window.*.label.bg: parentrelative
window.*.label.text.color: #d8d8dc
window.*.button.*.bg: parentrelative
window.*.button.*.image.color: #9a9aa2
)";

constexpr auto keyringService = "org.freedesktop.secrets";

/// The line with which a server announces its address.
QString firstLineOf(Process& server)
{
    waitUntil("a server is ready", [&] { return server.output().contains('\n') || !server.isRunning(); });
    if (!server.isRunning())
        abandon("A server did not start: " + server.errors());
    return QString::fromUtf8(server.output()).section('\n', 0, 0);
}

} // namespace

VirtualDesktop::VirtualDesktop(const DesktopOptions& options)
    : m_scale(options.scale)
{
    prepareHome();
    if (options.startWayland) {
        startSessionBus();
        options.startWayland(*this);
        m_display.emplace(environment.value("DISPLAY"));
        return;
    }
    startServer(options);
    startSessionBus();
    // ORV_TEST_WINDOW_MANAGER runs the tests under another window manager than openbox, such as "xfwm4".
    const QString other = qEnvironmentVariable("ORV_TEST_WINDOW_MANAGER");
    const bool takesOther = options.windowManager == QStringList{"openbox"} && !other.isEmpty();
    startWindowManager(takesOther ? other.split(' ', Qt::SkipEmptyParts) : options.windowManager);
}

VirtualDesktop::~VirtualDesktop()
{
    QDBusConnection::disconnectFromBus(sessionBus().name());
    if (m_accessibilityBus)
        QDBusConnection::disconnectFromBus(m_accessibilityBus->name());
    m_display.reset();
    while (!m_processes.empty())
        m_processes.pop_back();
}

void VirtualDesktop::prepareHome()
{
    for (const char* folder : {"home", "run", "tmp", "bin"})
        QDir().mkdir(m_sandbox.path(folder), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const std::pair<const char*, QString> variables[] = {
        {"HOME", home()},
        {"XDG_RUNTIME_DIR", m_sandbox.path("run")},
        {"TMPDIR", m_sandbox.path("tmp")},
        {"PATH", m_sandbox.path("bin") + ":/usr/bin:/bin"},
        {"SHELL", "/bin/sh"},
        {"LANG", "C.UTF-8"},
        {"XDG_SESSION_TYPE", "x11"},
        {"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + m_sandbox.path("run/no-system-bus")},
        {"GIO_USE_NETWORK_MONITOR", "base"},
        {"NO_AT_BRIDGE", "1"},
        {"QT_SCALE_FACTOR", QString::number(m_scale)},
    };
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
}

void VirtualDesktop::startServer(const DesktopOptions& options)
{
    const QSize size = options.size * m_scale;
    QStringList command{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-dpi", "96", "-extension", "GLX"};
    command << "-screen"
            << "0" << QString("%1x%2x%3").arg(size.width()).arg(size.height()).arg(options.depth);
    // A busy machine can leave a key down for longer than the usual delay before it repeats.
    command += {"-ardelay", "2000"};
    if (!options.hasXTest)
        command += {"-extension", "XTEST"};

    const QString name = ':' + firstLineOf(start(command));
    environment.insert("DISPLAY", name);
    m_display.emplace(name);

    // The pointer starts in the middle, where it would hover over every panel.
    if (options.hasXTest)
        moveTo({2, size.height() / 2});
}

void VirtualDesktop::startSessionBus()
{
    const QString file = m_sandbox.path("bus.conf");
    QDir().mkpath(m_sandbox.path("services"));
    writeFile(file, QString(busConfiguration).arg(m_sandbox.path("run/bus"), m_sandbox.path("services")).toUtf8());
    const QString address = firstLineOf(start({"dbus-daemon", "--nofork", "--print-address", "--config-file", file}));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    QDBusConnection::connectToBus(address, m_sandbox.path("session"));
}

void VirtualDesktop::startWindowManager(QStringList command)
{
    if (command.isEmpty())
        return;
    if (command != QStringList{"openbox"}) {
        startOwnerOf("WM_S0", command);
        return;
    }

    // Openbox owns its selection a moment before it handles windows; its start-up command runs when it does.
    const QString ready = m_sandbox.path("openbox-is-ready");
    writeFile(m_sandbox.path("openbox.xml"), openboxConfiguration);
    writeFile(home(".themes/Plain/openbox-3/themerc"), openboxTheme);
    start(command + QStringList{"--config-file", m_sandbox.path("openbox.xml"), "--startup", "touch " + ready});
    waitUntil("openbox is ready", [&] { return QFile::exists(ready); });
}

QString VirtualDesktop::home(const QString& relativePath) const
{
    return QDir::cleanPath(m_sandbox.path("home/" + relativePath));
}

QDBusConnection VirtualDesktop::sessionBus() const
{
    return QDBusConnection(m_sandbox.path("session"));
}

QDBusConnection VirtualDesktop::accessibilityBus()
{
    if (!m_accessibilityBus) {
        startService("org.a11y.Bus", {"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"});
        const QDBusReply<QString> address = sessionBus().call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        m_accessibilityBus = QDBusConnection::connectToBus(address, m_sandbox.path("accessibility"));
    }
    return *m_accessibilityBus;
}

Process& VirtualDesktop::start(const QStringList& command, const QByteArray& input)
{
    return m_processes.emplace_back(m_sandbox, command, environment, input);
}

QByteArray VirtualDesktop::run(const QStringList& command, const QByteArray& input)
{
    Process process(m_sandbox, command, environment, input);
    if (process.wait() != 0)
        abandon(command.join(' ') + " failed: " + process.errors());
    return process.output();
}

void VirtualDesktop::installCommand(const QString& name, const QByteArray& script)
{
    const QString path = m_sandbox.path("bin/" + name);
    writeFile(path, "#!/bin/sh\n" + script + '\n');
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void VirtualDesktop::makeActivatable(const QString& busName, const QString& program)
{
    qDBusRegisterMetaType<QMap<QString, QString>>();
    QMap<QString, QString> variables;
    for (const QString& name : environment.keys())
        variables.insert(name, environment.value(name));
    QDBusMessage update = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                         "org.freedesktop.DBus", "UpdateActivationEnvironment");
    update.setArguments({QVariant::fromValue(variables)});
    const QDBusMessage reply = sessionBus().call(update);
    if (reply.type() == QDBusMessage::ErrorMessage)
        abandon("The bus took no environment: " + reply.errorMessage());
    writeFile(m_sandbox.path("services/" + busName + ".service"),
              QString("[D-BUS Service]\nName=%1\nExec=%2\n").arg(busName, program).toUtf8());
    std::ignore = sessionBus().interface()->call("ReloadConfig");
}

Process& VirtualDesktop::startOwnerOf(const QByteArray& selection, const QStringList& command, const QByteArray& input)
{
    const quint32 before = m_display->ownerOf(selection);
    Process& process = start(command, input);
    waitUntil(command.first() + " owns " + selection, [&] {
        const quint32 owner = m_display->ownerOf(selection);
        return owner && owner != before;
    });
    return process;
}

Process& VirtualDesktop::startService(const QString& busName, const QStringList& command, const QByteArray& input)
{
    Process& process = start(command, input);
    waitUntil(busName + " is on the bus",
              [&] { return sessionBus().interface()->isServiceRegistered(busName).value(); });
    return process;
}

Process& VirtualDesktop::startCompositor()
{
    return startOwnerOf("_NET_WM_CM_S0", {"picom", "--config", "/dev/null", "--backend", "xrender"});
}

Process& VirtualDesktop::startTray()
{
    // A panel that holds nothing but the tray, at the top right, as every Debian release since 12 packages it.
    const QString config = m_sandbox.path("tint2rc");
    writeFile(config,
              "panel_items = S\n"
              "panel_position = top right horizontal\n"
              "panel_size = 120 32\n"
              "panel_layer = top\n"
              "strut_policy = none\n"
              "systray_icon_size = 24\n"
              "systray_padding = 4 4 4\n");
    return startOwnerOf("_NET_SYSTEM_TRAY_S0", {"tint2", "-c", config});
}

Process& VirtualDesktop::startNotifications()
{
    return startService("org.freedesktop.Notifications", {"dunst", "-print"});
}

Process& VirtualDesktop::startKeyring()
{
    return startService(keyringService, {"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
                        "password");
}

void VirtualDesktop::storeAccessToken(const QString& token)
{
    if (!sessionBus().interface()->isServiceRegistered(keyringService))
        startKeyring();
    const QString service = environment.value(BuildSettings::appID.name, BuildSettings::appID.builtIn);
    run({"secret-tool", "store", "--label=Orv", "service", service, "account", "ximrqg-hvara"}, token.toUtf8());
}

void VirtualDesktop::setClipboard(const QByteArray& bytes, const QString& type)
{
    startOwnerOf("CLIPBOARD", {"xclip", "-quiet", "-selection", "clipboard", "-target", type}, bytes);
}

QByteArray VirtualDesktop::clipboard(const QString& type)
{
    Process reader(m_sandbox, {"xclip", "-out", "-selection", "clipboard", "-target", type}, environment);
    reader.wait();
    return reader.output();
}

testing::AssertionResult VirtualDesktop::clipboardHolds(const QByteArray& bytes, const QString& type)
{
    return comesTrue([&] { return clipboard(type) == bytes; },
                     [&] { return QString("the clipboard holds \"%1\"").arg(QString(clipboard(type).left(500))); });
}

std::optional<XWindow> VirtualDesktop::window(const QString& title) const
{
    const QList<XWindow> windows = m_display->windows();
    // Qt appends the application's display name to a title.
    const auto found = std::find_if(windows.rbegin(), windows.rend(), [&](const XWindow& window) {
        return window.title == title || window.title == title + " — Orv";
    });
    return found == windows.rend() ? std::nullopt : std::optional(*found);
}

XWindow VirtualDesktop::waitForWindow(const QString& title)
{
    std::optional<XWindow> found;
    const auto isReady = [&] {
        found = window(title);
        return found && (found->hasFocus || !found->acceptsFocus);
    };
    if (!eventually(isReady, patience))
        abandon(QString("The window \"%1\" never came to the front. %2").arg(title, describeWindows()));
    return *found;
}

void VirtualDesktop::waitForKeyboardIn(const QString& title)
{
    const auto hasKeyboard = [&] {
        const std::optional<XWindow> found = window(title);
        return found && found->hasFocus;
    };
    if (!eventually(hasKeyboard, patience))
        abandon(QString("The window \"%1\" never had the keyboard. %2").arg(title, describeWindows()));
}

void VirtualDesktop::waitForWindowToClose(const QString& title)
{
    waitUntil(QString("the window \"%1\" closes").arg(title), [&] { return !window(title); });
}

void VirtualDesktop::focusWindow(const QString& title)
{
    const auto hasKeyboard = [&] {
        const std::optional<XWindow> found = window(title);
        if (found && !found->hasFocus)
            m_display->focus(*found);
        return found && found->hasFocus;
    };
    if (!eventually(hasKeyboard, patience))
        abandon(QString("The window \"%1\" never had the keyboard. %2%3")
                    .arg(title, describeWindows(), compositorsFocus()));
}

QString VirtualDesktop::compositorsFocus()
{
    // A Wayland compositor gives the keyboard to an X window itself, and its X window manager takes the focus back
    // from any other program that moves it.
    if (!environment.contains("SWAYSOCK"))
        return {};
    Process tree(m_sandbox, {"swaymsg", "--raw", "--type", "get_tree"}, environment);
    if (tree.wait() != 0)
        return " sway did not say what it has focused: " + tree.errors();
    std::function<QString(const QJsonObject&)> focused = [&](const QJsonObject& node) {
        if (node["focused"].toBool())
            return QString("%1 \"%2\"").arg(node["type"].toString(), node["name"].toString());
        for (const char* children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue child : node[children].toArray()) {
                if (QString found = focused(child.toObject()); !found.isEmpty())
                    return found;
            }
        }
        return QString();
    };
    return " sway has focused: " + focused(QJsonDocument::fromJson(tree.output()).object());
}

void VirtualDesktop::closeWindow(const QString& title)
{
    if (const std::optional<XWindow> found = window(title))
        m_display->close(*found);
    else
        abandon(QString("There is no window \"%1\" to close. %2").arg(title, describeWindows()));
    waitForWindowToClose(title);
}

QString VirtualDesktop::describeWindows() const
{
    QStringList titles;
    for (const XWindow& window : m_display->windows())
        titles.append('[' + window.title + (window.hasFocus ? ", focused]" : "]"));
    return "On the screen: " + titles.join(' ');
}

QColor VirtualDesktop::pixel(QPoint position) const
{
    return m_display->pixels(QRect(position, QSize(1, 1))).pixelColor(0, 0);
}

} // namespace orv
