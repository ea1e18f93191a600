#include "Screenshots/Scene.h"
#include "Support/UpdateFeed.h"

namespace orv {
namespace {

TEST_F(Scene, FirstRun)
{
    app.settings = {};
    app.environment["ORV_SITE_URL"] = "https://orv.example";
    app.start();
    const QPoint lastSpark = desktop.waitForWindow("Welcome").area.topLeft() + QPoint(444, 302) * desktop.scale();
    waitUntil("the name is written", [&] { return desktop.pixel(lastSpark).lightness() > 200; });
    capture("first-run-intro", Moment::Now);

    app.find("Kavo Coding Tools");
    capture("first-run-welcome");
    desktop.press("Return");
    app.click(Named("I agree").role("check box"));
    capture("first-run-privacy");
    desktop.press("Return");
    app.find("All set");
    capture("first-run-permissions");
    desktop.press("Return");
    app.find("You're all set");
    capture("first-run-ready");
    desktop.press("Return");
    app.find("Show all your tools");
    capture("first-run-toast");
}

TEST_F(Scene, FirstRunWithoutAWebSite)
{
    app.settings = {};
    app.start();
    desktop.waitForWindow("Welcome");
    app.find("Kavo Coding Tools");
    desktop.press("Return");
    app.find("This build names no web site");
    capture("first-run-privacy-without-a-site");
}

TEST_F(Scene, PermissionsGranted)
{
    app.start();
    desktop.press("ctrl+alt+comma");
    app.click("Permissions…");
    desktop.waitForWindow("Permissions");
    desktop.closeWindow("Settings");
    capture("permissions");
}

struct SceneWithoutPermissions : Scene {
    SceneWithoutPermissions()
        : Scene({.depth = 15, .hasXTest = false})
    {
    }
};

TEST_F(SceneWithoutPermissions, FirstRun)
{
    app.settings["onboardingCompleted"] = false;
    app.settings["onboardingReachedPermissions"] = true;
    app.start();
    app.find("0 of 2 granted");
    capture("first-run-permissions-missing");
    app.activate("Grant…");
    app.activate(Named("Grant…").role("push button").nth(1));
    capture("first-run-permissions-refused");
}

TEST_F(Scene, Updates)
{
    UpdateFeed feed;
    feed.publish("99.0.0", "#!/bin/sh\necho 99.0.0\n");
    feed.server.answer(UpdateFeed::executablePath, CannedReply{.status = 503}.stalled());
    writeFile(desktop.home(".config/Orv/Orv.conf"), "[General]\nupdater.automaticChecks=false\n");
    app.installAt(desktop.home("bin/orv"));
    app.environment = {{"ORV_UPDATE_FEED", feed.address()}, {"ORV_UPDATE_PUBLIC_KEY", feed.publicKey()}};
    app.start();

    desktop.press("ctrl+alt+comma");
    app.find("New versions download and install quietly");
    capture("settings-general-with-a-feed");
    app.click("Check for Updates…");
    desktop.waitForWindow("Software Update");
    desktop.closeWindow("Settings");
    const auto captureAt = [this](const char* text, const QString& name) {
        app.find(text);
        capture(name);
    };
    captureAt("is available", "update-available");
    app.click("Install Update");
    captureAt("Installing", "update-installing");
    feed.server.release();
    captureAt("Couldn't update", "update-failed");
    feed.publish("99.0.0", "#!/bin/sh\necho 99.0.0\n");
    app.click("Try Again");
    app.click("Install Update");
    captureAt("is installed", "update-installed");
}

} // namespace
} // namespace orv
