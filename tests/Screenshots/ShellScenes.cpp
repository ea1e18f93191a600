#include "Screenshots/Scene.h"

namespace orv {
namespace {

TEST_F(Scene, Menu)
{
    app.start();
    app.runAgain();
    desktop.waitForWindow("Orv Menu");
    app.hover("Frequent CLIs");
    capture("menu");
    desktop.type("nothing");
    app.find("No tools match");
    capture("menu-no-match");
}

TEST_F(Scene, Settings)
{
    app.settings.insert("pinnedTools", QJsonArray{"frequent-clis"});
    app.start();
    desktop.press("ctrl+alt+comma");
    desktop.waitForWindow("Settings");
    for (const QString tab : {"General", "Notifications", "Privacy", "Launcher"}) {
        app.click(Named(tab).role("push button"));
        capture("settings-" + tab.toLower());
    }
    app.click("Manual");
    capture("settings-launcher-order");
    desktop.press("Escape");

    app.click(Named("Tools").role("push button"));
    capture("settings-tools");
    app.click(Named("Ctrl+Alt+↩").role("push button").exactly());
    app.find("Press shortcut…");
    desktop.press("a");
    app.find("Add a modifier");
    capture("settings-recording");
    desktop.press("ctrl+alt+space");
    app.find("Opens Orv's Tool Launcher");
    capture("settings-recorded-launchers-key");

    // A build without addresses offers no help, and no web site or update check in About.
    app.click("Version");
    desktop.waitForWindow("Orv");
    capture("about-without-addresses", "Orv");
}

TEST_F(Scene, HelpAndAbout)
{
    app.environment.insert("ORV_COMMUNITY_URL", "https://community.example/orv");
    app.environment.insert("ORV_CONTACT_URL", "https://olvek.example/contact");
    app.environment.insert("ORV_SITE_URL", "https://orv.example/");
    app.environment.insert("ORV_MAKER_NAME", "Olvek");
    app.start();
    desktop.press("ctrl+alt+t");
    desktop.waitForWindow("Settings");
    app.click("Get Help");
    desktop.waitForWindow("Get Help");
    capture("get-help", "Get Help");
    desktop.press("Escape");
    desktop.waitForWindow("Settings");
    app.click("Version");
    desktop.waitForWindow("Orv");
    capture("about", "Orv");
}

} // namespace
} // namespace orv
