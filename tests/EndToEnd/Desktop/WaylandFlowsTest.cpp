#include "Core/Service/ClipboardImage.h"
#include "Support/Desktop/OrvApp.h"
#include "Support/Desktop/Probe.h"
#include "Support/Desktop/WaylandSession.h"
#include "Support/StandInService.h"

namespace orv {
namespace {

constexpr auto link = "https://files.invalid/i/7f3a";
constexpr auto text = "text/plain;charset=utf-8";

struct Compositor {
    const char* name;
    std::unique_ptr<WaylandSession> (*start)();
};

/// Orv on a real Wayland desktop, with a native terminal in front.
struct WaylandFlows : testing::TestWithParam<Compositor> {
    std::unique_ptr<WaylandSession> session = GetParam().start();
    VirtualDesktop& desktop = session->desktop();
    StandInService server;
    OrvApp app{desktop};

    void startAndPress(const QString& key, const QString& id, const std::function<bool()>& hasReacted)
    {
        server.answer("/v1/images", CannedReply::json({{"url", link}}));
        app.environment.insert(server.settings());
        app.isAccessible = false;
        app.start();
        session->bindHotKey(key, id);
        // No desktop tells when a new binding is in force.
        waitUntil("the hot key works", [&] {
            session->pressHotKey(key);
            return eventually(hasReacted, 8s);
        });
    }

    std::function<bool()> shows(const QString& title)
    {
        return [this, title] { return desktop.window(title).has_value(); };
    }

    void SetUp() override { session->openTerminal(); }
};

TEST_P(WaylandFlows, ASavedCommandIsTypedExactly)
{
    session->setClipboard("kept", text);
    app.seed("FrequentCLIs/commands.json", commandsEndingWith("echo \"é→中😀\""));
    startAndPress("Return", "frequent-clis", shows("Frequent CLIs"));
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("Down Return");
    session->allowKeyboard();
    EXPECT_TRUE(session->receives("echo \"é→中😀\"\n"));
    EXPECT_TRUE(session->clipboardHolds("kept", text));

    session->pressHotKey("Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.type("other\n");
    (void)eventually([]{return false;},1s); qWarning()<<desktop.window("Frequent CLIs").has_value(); desktop.start({"grim","/tmp/platform-a.png"}).wait(); //DBG
    EXPECT_TRUE(session->receives("echo \"é→中😀\"\ntrue\n"));
}

TEST_P(WaylandFlows, ACopiedImageIsUploaded)
{
    const QByteArray png = *encodedAsPNG(testPattern({640, 480}));
    session->setClipboard(png, "image/png");
    startAndPress("u", "uplink", [this] { return !server.requests("/v1/images").isEmpty(); });

    EXPECT_EQ(server.awaitRequest("/v1/images").part("file").data, png);
    EXPECT_TRUE(session->clipboardHolds(link, text));
}

TEST_P(WaylandFlows, ARegionIsCaptured)
{
    session->reserveScreenshots();
    app.seed("Uplink/settings.json", R"({"source":"liveSelection"})");
    startAndPress("u", "uplink", shows("Select a Region"));
    EXPECT_EQ(desktop.waitForWindow("Select a Region").area, QRect(QPoint(), WaylandSession::screenSize));
    desktop.drag({400, 300}, {700, 500});
    session->allowScreenshots();

    QImage terminal(300, 200, QImage::Format_RGB32);
    terminal.fill(WaylandSession::terminalColour);
    EXPECT_EQ(QImage::fromData(server.awaitRequest("/v1/images").part("file").data), terminal);
}

/// The two large desktops are installed, and tested, only by `scripts/test --desktops`.
std::vector<Compositor> compositors()
{
    std::vector<Compositor> list{{"Sway", WaylandSession::startSway}};
    if (qEnvironmentVariableIsSet("ORV_TEST_DESKTOPS"))
        list.insert(list.end(), {{"KWin", WaylandSession::startKWin}, {"GnomeShell", WaylandSession::startGnomeShell}});
    return list;
}
INSTANTIATE_TEST_SUITE_P(Desktops, WaylandFlows, testing::ValuesIn(compositors()), [](const auto& test) { return test.param.name; });

} // namespace
} // namespace orv
