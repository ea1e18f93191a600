#include "Support/Desktop/WaylandSession.h"

#include "PointerProtocol.h"
#include "WaylandProtocols.h"

#include <QDeadlineTimer>
#include <QLockFile>

#include <csignal>
#include <linux/input-event-codes.h>
#include <unistd.h>

namespace orv {
namespace {

QByteArray keymapOf(const QString& layout)
{
    return QString(R"xkb(xkb_keymap {
        xkb_keycodes { include "evdev" }; xkb_types { include "complete" };
        xkb_compat { include "complete" }; xkb_symbols { include "pc+%1+inet(evdev)" };
    };)xkb")
        .arg(layout)
        .toUtf8();
}

/// Whether one of the X displays from which wlroots picks one for Xwayland has no server. Every server listens on an
/// abstract socket of its display's name, also where its socket file lies in a folder of its own.
bool anXwaylandDisplayIsFree()
{
    const QByteArray sockets = contentsOf("/proc/net/unix");
    return std::ranges::any_of(std::views::iota(0, 33), [&](int number) {
        return !sockets.contains(" @/tmp/.X11-unix/X" + QByteArray::number(number) + '\n');
    });
}

constexpr quint32 capsLockMask = 2;
constexpr auto screenshot = "/tmp/out.png";

class SwaySession : public WaylandSession {
public:
    /// `moreConfiguration` gives the lines to add to sway's configuration, and may write the files they name.
    explicit SwaySession(const std::function<QByteArray(VirtualDesktop&)>& moreConfiguration = {})
    {
        start("sway", [&](VirtualDesktop& desktop) {
            const QString configuration = desktop.sandbox().path("sway.conf");
            writeFile(
                configuration,
                QString("xwayland force\nswaybg_command -\ndefault_border none\noutput * resolution %1x%2\nexec %3\n")
                        .arg(screenSize.width())
                        .arg(screenSize.height())
                        .arg(displayReporter(desktop))
                        .toUtf8()
                    + (moreConfiguration ? moreConfiguration(desktop) : QByteArray()));
            desktop.environment.insert("SWAYSOCK", desktop.sandbox().path("run/sway"));

            QStringList command{"env",
                                "WLR_BACKENDS=headless",
                                "WLR_RENDERER=pixman",
                                "WLR_LIBINPUT_NO_DEVICES=1",
                                "sway",
                                "--config",
                                configuration};
            if (geteuid() == 0) // It refuses to run as root.
                command = QStringList{"unshare", "--map-user=1000", "--map-group=1000"} + command;
            // wlroots gives Xwayland one of the displays :0 to :32 alone, and sway runs without it when other X
            // servers hold them all, as they can on a machine that runs many tests. It starts again once one is free.
            const QDeadlineTimer deadline(patience);
            for (Process* sway = &desktop.start(command); !adoptReportedDisplays(desktop);
                 sway = &desktop.start(command)) {
                sway->signal(SIGTERM);
                sway->wait();
                if (deadline.hasExpired())
                    abandon("sway found every X display that it may take held by others: " + sway->errors());
                waitUntil("one of the X displays :0 to :32, the only ones for its Xwayland, is free",
                          anXwaylandDisplayIsFree);
            }
        });

        plugInKeyboard();
        desktop().startService("org.freedesktop.impl.portal.desktop.wlr", {"/usr/libexec/xdg-desktop-portal-wlr"});
        // The portal offers screenshots only where a back end could show its question.
        desktop().startService("org.freedesktop.impl.portal.desktop.gtk", {"/usr/libexec/xdg-desktop-portal-gtk"});
        startPortals({"wlr", "gtk"});
    }

    void bindHotKey(const QString& key, const QString& id) override
    {
        // As a user should: held longer than sway's repeat delay, as on a busy machine, the key would run the command
        // again at each repeat, and the panel would open and close with it.
        desktop().run({"swaymsg", "bindsym --no-repeat Ctrl+Alt+" + key + " exec " + pressCommand(id)});
    }

    bool tellsTheFocus() const override { return true; }

    void pointAt(const QPoint& at) override
    {
        zwlr_virtual_pointer_v1_motion_absolute(pointer(), 0, at.x(), at.y(), screenSize.width(), screenSize.height());
        zwlr_virtual_pointer_v1_frame(pointer());
        if (!m_compositor->roundTrip())
            abandon("sway took no pointer.");
    }

    void setButton(quint32 button, bool isDown) override
    {
        zwlr_virtual_pointer_v1_button(pointer(), 0, button,
                                       isDown ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(pointer());
        if (!m_compositor->roundTrip())
            abandon("sway took no clicks.");
    }

    void useLayout(const QString& layout, bool isCapsLocked) override
    {
        loadKeymap(keymapOf(layout));
        m_locked = isCapsLocked ? capsLockMask : 0;
        press("shift"); // Makes it the seat's keyboard again, and tells of the lock.
    }

    /// Its portal saves every screenshot of every session under the same name.
    void reserveScreenshots() override { m_screenshots.lock(); }

    QStringList savedScreenshots() override
    {
        return WaylandSession::savedScreenshots()
            + (QFile::exists(screenshot) ? QStringList{screenshot} : QStringList());
    }

private:
    void plugInKeyboard()
    {
        m_compositor = connectToCompositor();
        const auto seat = m_compositor->bind<wl_seat>(wl_seat_interface, 1);
        const auto manager =
            m_compositor->bind<zwp_virtual_keyboard_manager_v1>(zwp_virtual_keyboard_manager_v1_interface, 1);
        m_keyboard.reset(zwp_virtual_keyboard_manager_v1_create_keyboard(manager.get(), seat.get()));
        loadKeymap(keymapOf("us"));
        press("shift");
    }

    /// Made at its first use. Programs learn of it only after a while, and miss what it does until then.
    zwlr_virtual_pointer_v1* pointer()
    {
        if (!m_pointer) {
            const auto seat = m_compositor->bind<wl_seat>(wl_seat_interface, 1);
            const auto manager =
                m_compositor->bind<zwlr_virtual_pointer_manager_v1>(zwlr_virtual_pointer_manager_v1_interface, 1);
            m_pointer.reset(zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager.get(), seat.get()));
        }
        return m_pointer.get();
    }

    void loadKeymap(const QByteArray& text)
    {
        QFile keymap(desktop().sandbox().path("keymap"));
        writeFile(keymap.fileName(), text + '\0');
        if (!keymap.open(QIODevice::ReadOnly))
            abandon("The keymap for sway could not be read back: " + keymap.errorString());
        zwp_virtual_keyboard_v1_keymap(m_keyboard.get(), WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, keymap.handle(),
                                       keymap.size());
    }

    void setKey(quint32 code, bool isDown) override
    {
        static const QHash<quint32, quint32> masks{{KEY_LEFTSHIFT, 1}, {KEY_LEFTCTRL, 4}, {KEY_LEFTALT, 8}};
        m_modifiers ^= masks.value(code);
        zwp_virtual_keyboard_v1_key(m_keyboard.get(), 0, code, isDown);
        zwp_virtual_keyboard_v1_modifiers(m_keyboard.get(), m_modifiers, 0, m_locked, 0);
        if (!m_compositor->roundTrip())
            abandon("sway took no keys.");
    }

    std::unique_ptr<wayland::Compositor> m_compositor;
    wayland::Proxy<zwp_virtual_keyboard_v1> m_keyboard;
    wayland::Proxy<zwlr_virtual_pointer_v1> m_pointer;
    quint32 m_modifiers = 0;
    quint32 m_locked = 0;
    QLockFile m_screenshots{"/tmp/orv-sway-screenshots.lock"};
};

} // namespace

std::unique_ptr<WaylandSession> WaylandSession::startSway()
{
    return std::make_unique<SwaySession>();
}

std::unique_ptr<WaylandSession> WaylandSession::startSwayWithBar()
{
    return std::make_unique<SwaySession>(
        [](VirtualDesktop&) -> QByteArray { return "bar {\n position top\n height 30\n tray_output *\n}\n"; });
}

std::unique_ptr<WaylandSession> WaylandSession::startSwayWithWaybar()
{
    return std::make_unique<SwaySession>([](VirtualDesktop& desktop) {
        const QString configuration = desktop.sandbox().path("waybar.json");
        const QString style = desktop.sandbox().path("waybar.css");
        writeFile(configuration, R"({"layer": "top", "position": "top", "height": 30, "modules-right": ["tray"],
                                     "tray": {"icon-size": 22, "spacing": 4}})");
        writeFile(style,
                  "* { font-family: sans-serif; font-size: 13px; }\n"
                  "window#waybar { background: #202020; color: #ffffff; }\n"
                  "menuitem:hover { background: "
                      + hoveredColour.name().toUtf8() + "; }\n");
        return QString("exec waybar --config %1 --style %2\n").arg(configuration, style).toUtf8();
    });
}

} // namespace orv
