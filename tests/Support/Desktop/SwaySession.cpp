#include "Support/Desktop/WaylandSession.h"

#include <QLockFile>

#include <unistd.h>

namespace orv {
namespace {

class SwaySession : public WaylandSession {
public:
    SwaySession()
    {
        start("sway", [](VirtualDesktop& desktop) {
            const QString configuration = desktop.sandbox().path("sway.conf");
            writeFile(configuration, QString("xwayland force\nswaybg_command -\ndefault_border none\noutput * resolution %1x%2\nexec %3\n")
                                         .arg(screenSize.width()).arg(screenSize.height()).arg(displayReporter(desktop)).toUtf8());
            desktop.environment.insert("SWAYSOCK", desktop.sandbox().path("run/sway"));

            QStringList command{"env", "WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1", "sway", "--config", configuration};
            if (geteuid() == 0) // It refuses to run as root.
                command = QStringList{"unshare", "--map-user=1000", "--map-group=1000"} + command;
            desktop.start(command);
            adoptReportedDisplays(desktop);
        });

        // A seat without a keyboard gives nobody the focus.
        desktop().start({"wtype", "-s", "1000000"});
        desktop().startService("org.freedesktop.impl.portal.desktop.wlr", {"/usr/libexec/xdg-desktop-portal-wlr"});
        // The portal offers screenshots only where a back end could show its question.
        desktop().startService("org.freedesktop.impl.portal.desktop.gtk", {"/usr/libexec/xdg-desktop-portal-gtk"});
        startPortals({"wlr", "gtk"});
    }

    void bindHotKey(const QString& key, const QString& id) override
    {
        desktop().run({"swaymsg", "bindsym Ctrl+Alt+" + key + " exec " + pressCommand(id)});
    }

    void pressHotKey(const QString& key) override { desktop().run({"wtype", "-M", "ctrl", "-M", "alt", "-k", key, "-m", "alt", "-m", "ctrl"}); }

    /// Its portal saves every screenshot of every session under the same name.
    void reserveScreenshots() override { m_screenshots.lock(); }

private:
    QLockFile m_screenshots{"/tmp/orv-sway-screenshots.lock"};
};

} // namespace

std::unique_ptr<WaylandSession> WaylandSession::startSway()
{
    return std::make_unique<SwaySession>();
}

} // namespace orv
