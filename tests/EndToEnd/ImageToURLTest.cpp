#include "Support/EndToEnd.h"

#include "Core/Service/ClipboardImage.h"
#include "Support/Desktop/Probe.h"
#include "Support/StandInService.h"

#include <csignal>

namespace orv {
namespace {

constexpr auto link = "https://files.invalid/i/7f3a";
constexpr auto overlay = "Select a Region";

/// No two neighbouring pixels are alike, so a picture that is shifted, scaled or dimmed differs from it.
QImage pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 13, x / 256 * 40 + y / 256 * 9 + 60));
    }
    return image;
}

struct ImageToURL : EndToEndTest {
    StandInService server;
    /// With bytes after its end, which would not survive being decoded and encoded again.
    const QByteArray png = *encodedAsPNG(pattern({300, 200})) + "trailer";

    explicit ImageToURL(const DesktopOptions& options = {})
        : EndToEndTest(options)
    {
        app.environment.insert(server.settings());
        server.answer("/v1/images", CannedReply::json({{"url", link}}));
    }

    QImage receivedPicture(int index = 0) const
    {
        const ReceivedRequest::Part sent = server.awaitRequest("/v1/images", index).part("file");
        EXPECT_EQ(sent.filename, "selection.png");
        return QImage::fromData(sent.data, "png").convertToFormat(QImage::Format_RGB32);
    }

    void pointAt(const QUrl& endpoint)
    {
        app.seed("Uplink/config.json", R"({"token":"own-token","endpoint":")" + endpoint.toEncoded() + "\"}");
    }
};

TEST_F(ImageToURL, ACopiedImageBecomesALink)
{
    app.start();
    desktop.setClipboard(png, "image/png");
    desktop.press("ctrl+alt+u");

    EXPECT_TRUE(desktop.clipboardHolds(link));
    EXPECT_TRUE(app.sees("Link copied to clipboard"));
    const ReceivedRequest request = server.awaitRequest("/v1/images");
    EXPECT_EQ(request.parts(), (QList<ReceivedRequest::Part>{{"file", "clipboard.png", "image/png", png}}));
    EXPECT_EQ(request.header("Authorization"), "Bearer stand-in-service-token");
}

TEST_F(ImageToURL, AFailureIsExplainedAndLeavesTheClipboardAlone)
{
    const StandInService untrusted(StandInService::Scheme::Https);
    server.answer("/full", {.status = 507, .body = "No room"});
    server.answer("/script", {.body = R"j({"url":"javascript:alert(1)"})j"});
    app.environment.remove("ORV_UPLOAD_HOST");
    app.start();
    desktop.setClipboard(png, "image/png");

    desktop.press("ctrl+alt+u");
    EXPECT_TRUE(app.sees("No service is set: set ORV_UPLOAD_HOST."));

    const std::pair<QUrl, QString> cases[] = {
        {server.url("/full"), "Upload failed (HTTP 507) No room"},
        {server.url("/script"), R"j(No URL in response: {"url":"javascript:alert(1)"})j"},
        {untrusted.url("/"), "No trusted connection to 127.0.0.1"},
        {StandInService().url("/"), "Could not connect to 127.0.0.1."},
    };
    for (const auto& [endpoint, message] : cases) {
        pointAt(endpoint);
        desktop.press("ctrl+alt+u");
        EXPECT_TRUE(app.sees(message));
    }
    EXPECT_EQ(desktop.clipboard("image/png"), png);
    EXPECT_EQ(untrusted.bytesReceived(), 0);
    EXPECT_FALSE(app.log().contains("own-token"));
}

TEST_F(ImageToURL, TestConnectionSendsARealRequestAndCopiesNothing)
{
    server.answerInTurn("/v1/images", {CannedReply{.status = 401, .body = "Who?"}.stalled(), {.body = link}});
    app.start();
    desktop.setClipboard("before");
    desktop.press("ctrl+alt+t");
    app.click(Named("Image to URL").exactly());

    app.click("Test Connection");
    EXPECT_EQ(server.awaitRequest("/v1/images").part("file").filename, "uplink-test.png");
    EXPECT_TRUE(app.sees("Testing…"));
    server.release();
    EXPECT_TRUE(app.sees("Upload failed (HTTP 401) Who?"));
    app.click("Test Connection");
    EXPECT_TRUE(app.sees("✓ Connected"));
    EXPECT_EQ(desktop.clipboard(), "before");
}

// This one takes the whole minute that a request is given.
TEST_F(ImageToURL, AStalledServerTimesOut)
{
    server.answer("/v1/images", CannedReply::json({{"url", link}}).stalled());
    app.start();
    desktop.setClipboard(png, "image/png");
    desktop.press("ctrl+alt+u");
    EXPECT_TRUE(app.sees("Uploading image…"));

    ASSERT_TRUE(eventually([&] { return server.abandonedCount() == 1; }, 120s));
    EXPECT_TRUE(app.sees("The request timed out."));
    EXPECT_EQ(desktop.clipboard("image/png"), png);
}

struct Setup {
    const char* name;
    double scale;
    bool hasCompositor;
};

struct RegionToURL : ImageToURL, testing::WithParamInterface<Setup> {
    RegionToURL()
        : ImageToURL({.size = {800, 600}, .scale = GetParam().scale})
    {
    }
};

TEST_P(RegionToURL, HasExactlyTheDraggedPixels)
{
    const QImage wallpaper = pattern(desktop.display().bounds().size());
    desktop.setWallpaper(wallpaper);
    if (GetParam().hasCompositor)
        desktop.startCompositor();
    app.seed("Uplink/settings.json", R"({"source":"liveSelection"})");
    app.start();

    desktop.press("ctrl+alt+u");
    desktop.waitForWindow(overlay);
    desktop.drag({50, 50}, {53, 200});
    desktop.drag({402, 351}, {101, 150});

    EXPECT_EQ(receivedPicture(), wallpaper.copy(101, 150, 301, 201));
    EXPECT_TRUE(desktop.clipboardHolds(link));
}

INSTANTIATE_TEST_SUITE_P(, RegionToURL,
                         testing::Values(Setup{"Plain", 1, false}, Setup{"Composited", 1, true},
                                         Setup{"PlainAtScale2", 2, false}, Setup{"CompositedAtScale2", 2, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ImageToURL, ADragGoesOnAcrossMonitorsAndTakesTheWholeRectangle)
{
    desktop.run({"xrandr", "--setmonitor", "left", "800/200x900/200+0+0", "screen"});
    desktop.run({"xrandr", "--setmonitor", "right", "640/160x700/160+800+200", "none"});
    const QImage wallpaper = pattern(desktop.display().bounds().size());
    desktop.setWallpaper(wallpaper);
    app.seed("Uplink/settings.json", R"({"source":"liveSelection"})");
    app.start();

    for (const int round : {0, 1}) {
        if (round == 1)
            desktop.startCompositor();
        desktop.press("ctrl+alt+u");
        waitUntil("the second monitor is dimmed", [&] {
            return desktop.pixel({1400, 850}) != wallpaper.pixelColor(1400, 850);
        });
        // From the right monitor onto the left one, and then the other way.
        round == 0 ? desktop.drag({1000, 500}, {600, 320}) : desktop.drag({600, 320}, {1000, 500});
        EXPECT_EQ(receivedPicture(round), wallpaper.copy(600, 320, 400, 180));
    }
}

TEST_F(ImageToURL, EscapeEndsASelectionAndHandsTheKeyboardBack)
{
    Terminal terminal(desktop);
    app.seed("Uplink/settings.json", R"({"source":"liveSelection"})");
    app.start();

    desktop.press("ctrl+alt+u");
    desktop.waitForKeyboardIn(overlay);
    desktop.press("Escape");
    desktop.waitForWindowToClose(overlay);
    terminal.waitForFocus();
    desktop.type("back");
    EXPECT_TRUE(terminal.receives("back"));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ImageToURL, AFrozenClipboardOwnerOrServerNeverHoldsUpTheKeys)
{
    Terminal terminal(desktop);
    app.seed("FrequentCLIs/commands.json", commandsEndingWith("é"));
    app.start();
    const auto expectThePaletteToWork = [&] {
        desktop.press("ctrl+alt+Return");
        desktop.waitForWindow("Frequent CLIs");
        desktop.press("Down Return");
        EXPECT_TRUE(terminal.receives("é\n"));
    };

    Process& owner = desktop.start({"xclip", "-quiet", "-selection", "clipboard", "-t", "image/png"}, png);
    ASSERT_TRUE(desktop.clipboardHolds(png, "image/png"));
    owner.signal(SIGSTOP);
    desktop.press("ctrl+alt+u");
    expectThePaletteToWork();
    EXPECT_TRUE(app.sees("The app holding the clipboard isn't answering"));
    EXPECT_TRUE(app.doesNotSee("No image on the clipboard"));
    owner.signal(SIGCONT);

    server.answer("/v1/images", CannedReply::json({{"url", link}}).stalled());
    desktop.setClipboard(png, "image/png");
    desktop.press("ctrl+alt+u");
    server.awaitRequest("/v1/images");
    expectThePaletteToWork();
    server.release();
    EXPECT_TRUE(app.sees("Link copied to clipboard"));
}

} // namespace
} // namespace orv
