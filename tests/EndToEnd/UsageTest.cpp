#include "Support/EndToEnd.h"

#include "Support/StandInService.h"

namespace orv {
namespace {

struct Usage : EndToEndTest {
    StandInService server;

    Usage() { app.environment.insert(server.settings()); }
};

TEST_F(Usage, ShowsTheQuotaAndRefreshesIt)
{
    server.answer("/v1/quota", {.body = R"({"plan":"paid","usage":{"answers":{"used":45,"limit":50}}})"});
    desktop.storeAccessToken("mine");
    app.start();
    EXPECT_EQ(server.awaitRequest("/v1/quota").header("Authorization"), "Bearer mine");

    app.runAgain();
    app.click("Usage…");
    desktop.waitForWindow("Usage");
    server.awaitRequest("/v1/quota", 1);
    for (const char* text :
         {"This month · Paid plan", "45 / 50", "5 left this month", "Resets at the start of next month"})
        EXPECT_TRUE(app.sees(text));
    EXPECT_TRUE(app.doesNotSee(Named("Text transforms").in("Usage")));

    server.answer("/v1/quota", {.body = R"({"usage":{"text":{"used":21,"limit":20}}})"});
    app.click("Refresh");
    EXPECT_TRUE(app.sees("None left this month"));
    EXPECT_TRUE(app.sees("45 / 50"));
}

TEST_F(Usage, ReportsTheLaunchAndEachSummonUntilSharingIsOff)
{
    desktop.storeAccessToken("mine");
    app.start();
    const QJsonObject launch = server.awaitRequest("/v1/events").json();
    EXPECT_EQ(launch["event"].toString(), "app_launched");
    EXPECT_FALSE(launch.contains("tool"));
    EXPECT_EQ(launch["installId"].toString(), contentsOf(app.data("install-id")));

    desktop.press("ctrl+alt+u");
    const QJsonObject summon = server.awaitRequest("/v1/events", 1).json();
    EXPECT_EQ(summon["event"].toString(), "tool_activated");
    EXPECT_EQ(summon["tool"].toString(), "uplink");

    app.quit();
    app.seed("app-settings.json", R"({"shareUsageStats":false})");
    app.start();
    desktop.press("ctrl+alt+u");
    EXPECT_TRUE(app.sees("No image on the clipboard"));
    server.awaitRequest("/v1/quota", 1);
    EXPECT_EQ(server.requests("/v1/events").size(), 2);
}

TEST_F(Usage, WithoutATokenThereIsNoRowAndNoRequest)
{
    desktop.startKeyring();
    app.start();
    app.runAgain();
    EXPECT_TRUE(app.sees("Settings…"));
    EXPECT_TRUE(app.doesNotSee("Usage…"));
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
} // namespace orv
