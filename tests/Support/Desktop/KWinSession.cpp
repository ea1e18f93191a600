#include "Support/Desktop/WaylandSession.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QStandardPaths>

namespace orv {
namespace {

// Of KWin's protocol for faking input, the two requests that are used here.
enum Opcode { Authenticate = 0, KeyboardKey = 10 };
std::array<const wl_interface*, 2> noObjects{};
const std::array<wl_message, KeyboardKey + 1> requests = [] {
    std::array<wl_message, KeyboardKey + 1> table{};
    table[Authenticate] = {"authenticate", "ss", noObjects.data()};
    table[KeyboardKey] = {"keyboard_key", "4uu", noObjects.data()};
    return table;
}();
const wl_interface fakeInput{"org_kde_kwin_fake_input", 4, requests.size(), requests.data()};

class KWinSession : public WaylandSession {
public:
    explicit KWinSession(const std::function<void(VirtualDesktop&)>& prepare)
    {
        start("KDE", [&](VirtualDesktop& desktop) {
            if (prepare)
                prepare(desktop);
            // The installed file has a capability with which a container refuses to run it. The copy keeps the name,
            // without which KWin 6 does not load its own Qt platform.
            const QString program = desktop.sandbox().path("bin/kwin_wayland");
            QFile::copy(QStandardPaths::findExecutable("kwin_wayland"), program);
            // Such as "kwin 6.3.6"; Plasma tells its programs its major version.
            const QString version = QString::fromUtf8(desktop.run({program, "--version"})).section(' ', 1);
            desktop.environment.insert("KDE_SESSION_VERSION", version.section('.', 0, 0));
            desktop.start({"env", "KWIN_WAYLAND_NO_PERMISSION_CHECKS=1", "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1",
                           program, "--virtual", "--xwayland", "--no-lockscreen", "--width",
                           QString::number(screenSize.width()), "--height", QString::number(screenSize.height()),
                           displayReporter(desktop)});
            if (!adoptReportedDisplays(desktop))
                abandon("KWin runs without Xwayland.");
        });

        m_compositor = connectToCompositor();
        m_input = m_compositor->bind<wl_proxy>(fakeInput, fakeInput.version);
        wl_proxy_marshal(m_input.get(), Authenticate, "Orv's tests", "");
        press("shift");

        desktop().startService("org.freedesktop.impl.portal.desktop.kde",
                               {"sh", "-c", "QT_QPA_PLATFORM=wayland exec /usr/lib/*/libexec/xdg-desktop-portal-kde"});
        startPortals({"kde"});
        // Plasma 6 asks before it lends the keyboard, in a dialog that is a Wayland window, out of the test's sight.
        // Its table of programs that may go without asking stands for the user's click.
        QDBusMessage consent = QDBusMessage::createMethodCall(
            "org.freedesktop.impl.portal.PermissionStore", "/org/freedesktop/impl/portal/PermissionStore",
            "org.freedesktop.impl.portal.PermissionStore", "SetPermission");
        consent.setArguments({"kde-authorized", true, "remote-desktop", "", QStringList{"yes"}});
        const QDBusMessage reply = desktop().sessionBus().call(consent);
        if (reply.type() == QDBusMessage::ErrorMessage)
            abandon("The permission store took no consent: " + reply.errorMessage());
    }

    void bindHotKey(const QString&, const QString& id) override
    {
        waitUntil("Orv has bound it through the portal",
                  [&] { return contentsOf(desktop().home(".config/kglobalshortcutsrc")).contains(id.toUtf8()); });
    }

    void useLayout(const QString& layout, bool isCapsLocked) override
    {
        // As people have it: a second layout, switched to as the applet or the shortcut does.
        writeFile(desktop().home(".config/kxkbrc"), "[Layout]\nUse=true\nLayoutList=us," + layout.toUtf8() + '\n');
        desktop().run({"dbus-send", "--session", "--type=signal", "/Layouts", "org.kde.keyboard.reloadConfig"});
        waitUntil("KWin has switched to it", [&] {
            if (askLayouts("getLayoutsList").contains('"' + layout.toUtf8() + '"')
                && askLayouts("getLayout").contains("uint32 1"))
                return true;
            std::ignore = askLayouts("setLayout", "uint32:1");
            return false;
        });
        if (std::exchange(m_isCapsLocked, isCapsLocked) != isCapsLocked)
            press("Caps_Lock");
    }

    std::optional<QString> cannotTakeScreenshots() override
    {
        QDBusMessage ask =
            QDBusMessage::createMethodCall("org.kde.KWin", "/Compositor", "org.freedesktop.DBus.Properties", "Get");
        ask.setArguments({"org.kde.kwin.Compositing", "compositingType"});
        const QDBusMessage reply = desktop().sessionBus().call(ask);
        if (reply.arguments().value(0).value<QDBusVariant>().variant().toString() != "qpainter")
            return std::nullopt;
        return "KWin composites with QPainter, as it renders with OpenGL only on a DRM render node and this machine "
               "has "
               "none, and its screenshot effect needs OpenGL.";
    }

private:
    // foot divides by the size of the screen in millimetres, which a virtual one lacks.
    QStringList terminalCommand() const override { return {"konsole", "-platform", "wayland", "--fullscreen", "-e"}; }

    QByteArray askLayouts(const QString& method, const QString& argument = {})
    {
        QStringList command{"dbus-send",     "--session",
                            "--print-reply", "--dest=org.kde.keyboard",
                            "/Layouts",      "org.kde.KeyboardLayouts." + method};
        if (!argument.isEmpty())
            command.append(argument);
        Process asking(desktop().sandbox(), command, desktop().environment);
        asking.wait();
        return asking.output();
    }

    void setKey(quint32 code, bool isDown) override
    {
        wl_proxy_marshal(m_input.get(), KeyboardKey, code, quint32(isDown));
        if (!m_compositor->roundTrip())
            abandon("KWin took no keys.");
    }

    std::unique_ptr<wayland::Compositor> m_compositor;
    wayland::Proxy<wl_proxy> m_input;
    bool m_isCapsLocked = false;
};

} // namespace

std::unique_ptr<WaylandSession> WaylandSession::startKWin(const std::function<void(VirtualDesktop&)>& prepare)
{
    return std::make_unique<KWinSession>(prepare);
}

} // namespace orv
