#include "Support/Desktop/WaylandSession.h"

#include "Base/BuildSettings.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QRegularExpression>

#include <linux/input-event-codes.h>

namespace orv {
namespace {

constexpr auto remoteDesktop = "org.gnome.Mutter.RemoteDesktop";
constexpr auto appIndicator = "ubuntu-appindicators@ubuntu.com";
constexpr auto shortcutsProvider = "/usr/libexec/gnome-control-center-global-shortcuts-provider";

QString appID()
{
    return qEnvironmentVariable(BuildSettings::appID.name, BuildSettings::appID.builtIn);
}

class GnomeSession : public WaylandSession {
public:
    /// `inputSources` are the user's, as GNOME's settings write them, where the shell is to run IBus for them.
    explicit GnomeSession(const std::optional<QString>& inputSources = {})
    {
        start("GNOME", [&, this](VirtualDesktop& desktop) { m_shell = &startShell(desktop, inputSources); });
        // Such as "GNOME Shell 48.7".
        m_version =
            QString::fromUtf8(desktop().run({"gnome-shell", "--version"})).section(' ', 2).section('.', 0, 0).toInt();
        m_input = QDBusReply<QDBusObjectPath>(call("/org/gnome/Mutter/RemoteDesktop", remoteDesktop, "CreateSession"))
                      .value()
                      .path();
        callInput("Start");
        bringInThePointer();
        press("shift");
        call("/org/gnome/Shell", "org.freedesktop.DBus.Properties", "Set",
             {"org.gnome.Shell", "OverviewActive", QVariant::fromValue(QDBusVariant(false))});

        desktop().startService("org.gnome.SettingsDaemon.MediaKeys", {"/usr/libexec/gsd-media-keys"});
        desktop().startService("org.freedesktop.impl.portal.desktop.gnome", {"/usr/libexec/xdg-desktop-portal-gnome"});
        startPortals({"gnome", "gnome-shell"});

        // GNOME 48's portal has GNOME Settings ask the user before it binds shortcuts, and knows the program by the
        // desktop entry that the package installs.
        if (QFile::exists(shortcutsProvider)) {
            desktop().makeActivatable("org.gnome.Settings.GlobalShortcutsProvider", shortcutsProvider);
            QByteArray entry =
                contentsOf(QCoreApplication::applicationDirPath() + "/packaging/" + appID() + ".desktop");
            entry.replace("\nExec=orv\n", "\nExec=" + QCoreApplication::applicationDirPath().toUtf8() + "/orv\n");
            writeFile(desktop().home(".local/share/applications/" + appID() + ".desktop"), entry);
        }
    }

    void bindHotKey(const QString& key, const QString& id) override
    {
        if (dialogs().addShortcuts) {
            agreeToShortcuts(id);
            return;
        }
        const QString schema = "org.gnome.settings-daemon.plugins.media-keys";
        const QString path = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/orv/";
        const std::pair<QString, QString> values[] = {
            {"name", id}, {"command", pressCommand(id)}, {"binding", "<Control><Alt>" + key}};
        for (const auto& [name, value] : values)
            desktop().run({"gsettings", "set", schema + ".custom-keybinding:" + path, name, '\'' + value + '\''});
        desktop().run({"gsettings", "set", schema, "custom-keybindings", "['" + path + "']"});
    }

    bool asksForKeyboard() const override { return true; }

    /// The shell's top bar has no tray of its own; Debian's AppIndicator extension puts one at its right end.
    void startPanel() override
    {
        desktop().run(
            {"gsettings", "set", "org.gnome.shell", "enabled-extensions", "['" + QString(appIndicator) + "']"});
        waitForTrayHost();
    }

    QImage screen() override { return wholeScreen(); }

    void pointAt(const QPoint& at) override
    {
        callInput("NotifyPointerMotionRelative", {1e4, 1e4});
        callInput("NotifyPointerMotionRelative",
                  {1.0 + at.x() - screenSize.width(), 1.0 + at.y() - screenSize.height()});
    }

    void setButton(quint32 button, bool isDown) override { callInput("NotifyPointerButton", {int(button), isDown}); }

    void useLayout(const QString& layout, bool isCapsLocked) override
    {
        desktop().run(
            {"gsettings", "set", "org.gnome.desktop.input-sources", "sources", "[('xkb', '" + layout + "')]"});
        if (std::exchange(m_isCapsLocked, isCapsLocked) != isCapsLocked)
            press("Caps_Lock");
    }

    bool allowKeyboardIfAsked() override
    {
        const Dialogs& dialog = dialogs();
        const std::optional<QPoint> share = findShareButton();
        if (!share)
            return false;
        const QPoint allowSwitch = dialog.switchFromShare ? *share + *dialog.switchFromShare : dialog.allowSwitch;
        // GNOME 48 renders a small area of its button lighter than the whole screen, where it was found.
        const Sampler sample = dialog.switchFromShare ? &GnomeSession::screenColourAt : &GnomeSession::colourAt;
        if (!clickIfShown(dialog.shareWhileOff, *share, allowSwitch, sample))
            return false;
        // A click that the shell took late may have come with a second one, which turned the switch off again.
        waitUntil("Share is enabled", [&] {
            clickIfShown(dialog.shareWhileOff, *share, allowSwitch, sample);
            return clickIfShown(QColor("#3584e4"), *share, *share, sample);
        });
        return true;
    }

    /// Agrees to the shortcuts that Orv asks for, if it has not been given that one yet.
    void agreeToShortcuts(const QString& id)
    {
        const QString stored = "/org/gnome/settings-daemon/global-shortcuts/" + appID() + "/shortcuts";
        waitUntil("Orv has bound it through the portal", [&] {
            if (desktop().run({"dconf", "read", stored}).contains("('" + id.toUtf8() + ':'))
                return true;
            clickIfShown(QColor("#3584e4"), *dialogs().addShortcuts, *dialogs().addShortcuts,
                         &GnomeSession::screenColourAt);
            return false;
        });
    }

    bool allowScreenshots() override
    {
        const Dialogs& dialog = dialogs();
        if (!dialog.answerScreenshotsByKeys)
            return clickIfShown(dialog.screenshotsBackground, QPoint(420, 300), dialog.allowScreenshots);
        return answerByKeys(dialog.screenshotsBackground, QPoint(420, 300), *dialog.answerScreenshotsByKeys);
    }

    /// mutter takes the keyboard from the native window as soon as an X window is to have it, but gives it to
    /// Xwayland only once it knows that window's surface, a few milliseconds later. A key pressed in between reaches
    /// Xwayland as one that was already down, and so never as a press: a user can hardly be that quick, a test can.
    /// Xwayland, which the shell starts, tells its keyboard's comings and goings in the shell's log.
    void waitForKeyboardOnXwayland() override
    {
        static const QRegularExpression change(R"(wl_keyboard.\d+\.(enter|leave)\()");
        waitUntil("Xwayland has the keyboard", [this] {
            const QString log = m_shell->errors();
            QString last;
            for (QRegularExpressionMatchIterator found = change.globalMatch(log); found.hasNext();)
                last = found.next().captured(1);
            return last == "enter";
        });
    }

    /// GNOME 48 shows the terminal's #123456 as #0d3255, in its own screenshots as in the portal's. The shell may not
    /// have shown the terminal's first picture yet when the terminal has drawn it.
    QColor shownTerminalColour() override
    {
        QColor shown;
        waitUntil("the shell shows the terminal", [&] {
            shown = colourAt(QPoint(100, 700));
            constexpr int nearby = 8;
            return std::abs(shown.red() - terminalColour.red()) <= nearby
                && std::abs(shown.green() - terminalColour.green()) <= nearby
                && std::abs(shown.blue() - terminalColour.blue()) <= nearby;
        });
        return shown;
    }

private:
    /// Points on the top edges of a question's buttons, where the shell rings the one that has the focus.
    struct KeyedAnswer {
        QPoint focusedAtOpening;
        QPoint wanted;
    };

    /// What is known of the shell's dialogs, which moved and changed colour between its versions.
    struct Dialogs {
        QPoint allowSwitch;
        QPoint shareButton;
        QColor shareWhileOff;
        QColor screenshotsBackground;
        QPoint allowScreenshots;
        /// Where the keyboard question is centred over the focused window, which the tests cannot see: its Share button
        /// is then found by its colour, and the switch lies this far from the point of it that `findShareButton` gives.
        std::optional<QPoint> switchFromShare;
        /// The Add button of GNOME Settings' question whether to bind a program's shortcuts, where there is one.
        std::optional<QPoint> addShortcuts;
        /// Where the shell's question whether to allow screenshots is answered with keys: GNOME 48's buttons let go of
        /// a press that the pointer made, as their grab of it moves the pointer out and in again, and so take no click.
        std::optional<KeyedAnswer> answerScreenshotsByKeys;
    };

    [[nodiscard]] const Dialogs& dialogs() const
    {
        // GNOME 51's are where GNOME 48's are.
        static const Dialogs since48{{},
                                     {},
                                     QColor("#97bfef"),
                                     QColor("#36363a"),
                                     {745, 482},
                                     QPoint(-2, 135),
                                     QPoint(818, 45),
                                     KeyedAnswer{{533, 463}, {745, 463}}};
        static const QMap<int, Dialogs> known{
            {43, {{820, 340}, {812, 289}, QColor("#90b7e7"), QColor("#303030"), {760, 497}}},
            {48, since48},
            {51, since48},
        };
        if (!known.contains(m_version))
            abandon(QString("The dialogs of GNOME Shell %1 are not known here.").arg(m_version));
        return *known.find(m_version);
    }

    QColor colourAt(QPoint position)
    {
        const QString file = desktop().sandbox().path("shell.png");
        call("/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot", "ScreenshotArea",
             {position.x(), position.y(), 1, 1, false, file});
        return QImage(file).pixelColor(0, 0);
    }

    /// A point of the keyboard question's Share button while it is off, beside its label, where a question is up.
    std::optional<QPoint> findShareButton()
    {
        const Dialogs& dialog = dialogs();
        if (!dialog.switchFromShare)
            return dialog.shareButton;
        const QImage screen = wholeScreen();
        const QRgb wanted = dialog.shareWhileOff.rgb();
        QRect found;
        int count = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) == wanted) {
                    found |= QRect(x, y, 1, 1);
                    ++count;
                }
        // The button is some 80 by 30 pixels of that colour; a few elsewhere are not it.
        constexpr int leastOfButton = 1000;
        constexpr int besideTheLabel = 6;
        if (count < leastOfButton)
            return std::nullopt;
        return QPoint(found.left() + besideTheLabel, found.center().y());
    }

    QImage wholeScreen(bool withPointer = false)
    {
        const QString file = desktop().sandbox().path("screen.png");
        call("/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot", "Screenshot", {withPointer, false, file});
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    QColor screenColourAt(QPoint position) { return wholeScreen().pixelColor(position); }

    using Sampler = QColor (GnomeSession::*)(QPoint);

    /// The shell's dialogs describe themselves to nobody here, so they are known by their colours and places.
    bool clickIfShown(const QColor& colour, QPoint sample, QPoint target, Sampler colourOf = &GnomeSession::colourAt)
    {
        if ((this->*colourOf)(sample) != colour)
            return false;
        // A click that comes while the dialog still opens is lost, and on GNOME 48 so are the clicks after it.
        QImage shown;
        waitUntil("the dialog has opened", [&] { return std::exchange(shown, wholeScreen()) == shown; });
        waitUntil("the dialog takes the click", [&] {
            click(target);
            return eventually([&] { return (this->*colourOf)(sample) != colour; }, 2s);
        });
        return true;
    }

    /// Answers the shell's question as one who uses the keyboard does: Tab until the wanted button has the ring that
    /// the focused one has as the question opens, then Return.
    bool answerByKeys(const QColor& colour, QPoint sample, const KeyedAnswer& buttons)
    {
        if (colourAt(sample) != colour)
            return false;
        QImage shown;
        waitUntil("the dialog has opened", [&] { return std::exchange(shown, wholeScreen()) == shown; });
        const QColor focusRing = shown.pixelColor(buttons.focusedAtOpening);
        const auto hasTheFocus = [&] { return screenColourAt(buttons.wanted) == focusRing; };
        waitUntil("the button has the focus", [&] {
            if (hasTheFocus())
                return true;
            press("Tab");
            return eventually(hasTheFocus, 2s);
        });
        waitUntil("the dialog takes the answer", [&] {
            press("Return");
            return eventually([&] { return colourAt(sample) != colour; }, 2s);
        });
        return true;
    }

    /// mutter adds the session's pointer to the seat at its first motion. A click that comes with it is pressed but
    /// never let go of, and the window under it takes no click until the next: so the pointer is brought in first,
    /// and is there once the shell draws it.
    void bringInThePointer()
    {
        const QRect spot(QPoint(screenSize.width() / 2, screenSize.height() / 2), QSize(16, 16));
        waitUntil("the shell shows the pointer", [&] {
            callInput("NotifyPointerMotionRelative", {1e4, 1e4});
            callInput("NotifyPointerMotionRelative",
                      {1.0 + spot.x() - screenSize.width(), 1.0 + spot.y() - screenSize.height()});
            return eventually([&] { return wholeScreen(true).copy(spot) != wholeScreen().copy(spot); }, 2s);
        });
        callInput("NotifyPointerMotionRelative", {1e4, 1e4});
    }

    void click(QPoint target)
    {
        // The bottom right corner, as the top left one opens the overview.
        callInput("NotifyPointerMotionRelative", {1e4, 1e4});
        callInput("NotifyPointerMotionRelative",
                  {1.0 + target.x() - screenSize.width(), 1.0 + target.y() - screenSize.height()});
        for (const bool isDown : {true, false})
            callInput("NotifyPointerButton", {BTN_LEFT, isDown});
        callInput("NotifyPointerMotionRelative", {1e4, 1e4});
    }

    static Process& startShell(VirtualDesktop& desktop, const std::optional<QString>& inputSources)
    {
        const QString systemBus = desktop.environment.value("DBUS_SYSTEM_BUS_ADDRESS");
        Process& bus = desktop.start({"dbus-daemon", "--nofork", "--print-address", "--config-file",
                                      desktop.sandbox().path("bus.conf"), "--address", systemBus});
        waitUntil("the empty system bus runs", [&] { return !bus.output().isEmpty(); });
        desktop.startService("ca.desrt.dconf", {"/usr/libexec/dconf-service"});
        desktop.run({"gsettings", "set", "org.gnome.shell", "welcome-dialog-last-shown-version", "'999'"});

        // The shell starts IBus where it is installed, which then takes every key on its way to the focused window and
        // hands it on late: a modifier that was let go of in the meantime is missing from it, as from Orv's
        // Shift+Insert and Ctrl+Insert. The tests' desktop has no input method, as it had before IBus came onto this
        // machine, unless the test gives the user input sources; this one stands in and ends at once.
        if (inputSources) {
            desktop.run({"gsettings", "set", "org.gnome.desktop.input-sources", "sources", *inputSources});
        } else {
            const QString inputMethod = desktop.sandbox().path("bin/ibus-daemon");
            writeFile(inputMethod, "#!/bin/sh\nexit 0\n");
            QFile::setPermissions(inputMethod, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Xwayland's log of the protocol, which goes to the shell's, tells when it has the keyboard. The shell takes
        // pictures only for the services that it names (GNOME 51: its portal and its settings daemon, which both run
        // here), and for anyone in its unsafe mode, as the tests, which look on, are.
        Process& shell = desktop.start({"env", "WAYLAND_DEBUG=client", "gnome-shell", "--unsafe-mode", "--headless",
                                        "--wayland", "--wayland-display", "wayland-0", "--virtual-monitor",
                                        QString("%1x%2").arg(screenSize.width()).arg(screenSize.height())});
        waitUntil("GNOME Shell has started", [&] {
            if (!shell.isRunning())
                abandon("GNOME Shell stopped: " + shell.errors().right(2000));
            return shell.errors().contains("GNOME Shell started");
        });

        const QDir runtime(desktop.sandbox().path("run"));
        const QString authority =
            runtime.filePath(runtime.entryList({".mutter-Xwaylandauth.*"}, QDir::Files | QDir::Hidden).value(0));
        qputenv("XAUTHORITY", authority.toUtf8());
        desktop.environment.insert("XAUTHORITY", authority);
        desktop.environment.insert("WAYLAND_DISPLAY", "wayland-0");
        desktop.environment.insert("DISPLAY",
                                   QRegularExpression("public X11 display (:\\d+)").match(shell.errors()).captured(1));
        return shell;
    }

    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        // The shell is one connection under all of its names.
        QDBusMessage message = QDBusMessage::createMethodCall(remoteDesktop, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = desktop().sessionBus().call(message);
        if (reply.type() == QDBusMessage::ErrorMessage)
            abandon(method + " failed: " + reply.errorMessage());
        return reply;
    }

    void callInput(const QString& method, const QVariantList& arguments = {})
    {
        call(m_input, remoteDesktop + QString(".Session"), method, arguments);
    }

    void setKey(quint32 code, bool isDown) override { callInput("NotifyKeyboardKeycode", {code, isDown}); }

    Process* m_shell = nullptr;
    QString m_input;
    int m_version = 0;
    bool m_isCapsLocked = false;
};

} // namespace

std::unique_ptr<WaylandSession> WaylandSession::startGnomeShell()
{
    return std::make_unique<GnomeSession>();
}

std::unique_ptr<WaylandSession> WaylandSession::startGnomeShellWithIBus(const QString& inputSources)
{
    return std::make_unique<GnomeSession>(inputSources);
}

} // namespace orv
