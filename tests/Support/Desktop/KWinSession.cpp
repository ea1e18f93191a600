#include "Support/Desktop/WaylandSession.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QStandardPaths>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace orv {
namespace {

// Of KWin's protocol for faking input, the requests that are used here.
enum Opcode { Authenticate = 0, Button = 2, PointerMotionAbsolute = 9, KeyboardKey = 10 };
std::array<const wl_interface*, 2> noObjects{};
const std::array<wl_message, KeyboardKey + 1> requests = [] {
    std::array<wl_message, KeyboardKey + 1> table{};
    table[Authenticate] = {"authenticate", "ss", noObjects.data()};
    table[Button] = {"button", "uu", noObjects.data()};
    table[PointerMotionAbsolute] = {"pointer_motion_absolute", "2ff", noObjects.data()};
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

        // On a busy machine KWin 5.27 offered its fake input only a moment after Xwayland was up.
        waitUntil("KWin offers its fake input", [&] {
            m_compositor = connectToCompositor();
            return m_compositor->offers(fakeInput);
        });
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
        const auto isBound = [&] {
            return contentsOf(desktop().home(".config/kglobalshortcutsrc")).contains(id.toUtf8());
        };
        // KWin 6.7 first asks the user, in a dialog that has the keyboard; earlier versions bind at once. Return is
        // pressed only once the binding has not come by itself, as it would otherwise reach the window in front.
        if (eventually(isBound, 8s))
            return;
        waitUntil("Orv has bound it through the portal", [&] {
            press("Return");
            return eventually(isBound, 3s);
        });
    }

    /// To any program while its permission checks are off; otherwise only to those that its own list trusts.
    bool tellsTheFocus() const override { return true; }

    void pointAt(const QPoint& at) override
    {
        wl_proxy_marshal(m_input.get(), PointerMotionAbsolute, wl_fixed_from_int(at.x()), wl_fixed_from_int(at.y()));
        if (!m_compositor->roundTrip())
            abandon("KWin took no pointer.");
    }

    void setButton(quint32 button, bool isDown) override
    {
        wl_proxy_marshal(m_input.get(), Button, button,
                         isDown ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        if (!m_compositor->roundTrip())
            abandon("KWin took no clicks.");
    }

    /// Plasma's own shell, whose default layout has a panel along the bottom with the system tray at its right end. A
    /// Plasma session has kded serve the status notifier watcher, a module that its start-up has kded load, and the
    /// shell does not start without the activity manager.
    void startPanel() override
    {
        const QString version = desktop().environment.value("KDE_SESSION_VERSION");
        Process& kded = desktop().startService("org.kde.kded" + version, {"kded" + version});
        desktop().startService("org.kde.ActivityManager",
                               {"sh", "-c", "QT_QPA_PLATFORM=wayland exec /usr/lib/*/libexec/kactivitymanagerd"});
        desktop().run({"dbus-send", "--session", "--print-reply", "--dest=org.kde.kded" + version, "/kded",
                       "org.kde.kded" + version + ".loadModule", "string:statusnotifierwatcher"});
        Process& shell = desktop().start({"env", "QT_QPA_PLATFORM=wayland", "plasmashell", "--no-respawn"});
        if (!eventually([&] { return isTrayHostRegistered(); }, patience))
            abandon("Plasma's tray never registered. kded said: " + kded.errors().right(2000)
                    + "\nplasmashell said: " + shell.errors().right(4000));
    }

    QImage screen() override
    {
        if (cannotTakeScreenshots())
            return {};
        std::array<int, 2> pipe{};
        if (::pipe2(pipe.data(), O_CLOEXEC) != 0)
            abandon("No pipe for a screenshot.");
        // KWin answers first and then writes the pixels from a thread of its own, closing its end when done; the
        // pixels end once the message's copy of the pipe's end has gone too.
        const QVariantMap facts = [&] {
            QDBusMessage ask = QDBusMessage::createMethodCall("org.kde.KWin.ScreenShot2", "/org/kde/KWin/ScreenShot2",
                                                              "org.kde.KWin.ScreenShot2", "CaptureArea");
            ask.setArguments({0, 0, quint32(screenSize.width()), quint32(screenSize.height()), QVariantMap{},
                              QVariant::fromValue(QDBusUnixFileDescriptor(pipe[1]))});
            ::close(pipe[1]);
            return QDBusReply<QVariantMap>(desktop().sessionBus().call(ask)).value();
        }();
        QByteArray pixels;
        std::array<char, 65536> chunk{};
        constexpr int patienceWithPixels = 10'000;
        for (pollfd waiting{pipe[0], POLLIN, 0}; ::poll(&waiting, 1, patienceWithPixels) > 0;) {
            const ssize_t got = ::read(pipe[0], chunk.data(), chunk.size());
            if (got == 0 || (got < 0 && errno != EINTR))
                break;
            if (got > 0)
                pixels.append(chunk.data(), got);
        }
        ::close(pipe[0]);
        const int width = facts.value("width").toInt();
        const int height = facts.value("height").toInt();
        const int stride = facts.value("stride").toInt();
        if (width == 0 || pixels.size() < qsizetype(stride) * height)
            return {};
        const auto format = static_cast<QImage::Format>(facts.value("format").toInt());
        // The image only borrows the pixels, which go with this call.
        return QImage(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride, format)
            .convertToFormat(QImage::Format_RGB32)
            .copy();
    }

    void useLayout(const QString& layout, bool isCapsLocked) override
    {
        // As people have it: a second layout, switched to as the applet or the shortcut does.
        writeFile(desktop().home(".config/kxkbrc"), "[Layout]\nUse=true\nLayoutList=us," + layout.toUtf8() + '\n');
        // Plasma 5 and 6.3 reload at this signal; KWin 6.7 only when told, as the settings tell it, which keys changed.
        desktop().run({"dbus-send", "--session", "--type=signal", "/Layouts", "org.kde.keyboard.reloadConfig"});
        desktop().run({"gdbus", "emit", "--session", "--object-path", "/kxkbrc", "--signal",
                       "org.kde.kconfig.notify.ConfigChanged", "{'Layout': [b'LayoutList', b'Use']}"});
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
