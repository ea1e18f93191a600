#include "Screenshots/Scene.h"

#include "Core/Service/ClipboardImage.h"
#include "Support/Desktop/FileManager.h"
#include "Support/StandInService.h"

namespace orv {
namespace {

struct ServiceScene : Scene {
    StandInService server;
    const CannedReply link{.body = "https://files.example/d/7f3a91c2e4"};

    ServiceScene() { app.environment.insert(server.settings()); }

    void openSettingsOf(const QString& tool)
    {
        desktop.press("ctrl+alt+t");
        app.click(Named(tool).exactly());
    }
};

TEST_F(ServiceScene, ImageToURL)
{
    server.answerInTurn("/v1/images",
                        {link.stalled(), {.status = 503, .body = "The image service is being updated."}, link});
    app.start();
    desktop.press("ctrl+alt+u");
    app.find("No image on the clipboard");
    capture("image-to-url-no-image");

    const QByteArray png = *encodedAsPNG(desktop.screenshot());
    desktop.setClipboard(png, "image/png");
    desktop.press("ctrl+alt+u");
    server.awaitRequest("/v1/images");
    capture("image-to-url-uploading");
    server.release();
    app.find("Link copied to clipboard");
    capture("image-to-url-done");

    desktop.setClipboard(png, "image/png");
    desktop.press("ctrl+alt+u");
    app.find("Upload failed");
    capture("image-to-url-failed");

    // A Cyrillic "а" among Latin letters: the link shows its host in ASCII.
    server.answer("/v1/images", {.body = QString("https://files.ex\u0430mple/d/7f3a91c2e4").toUtf8()});
    desktop.setClipboard(png, "image/png");
    desktop.press("ctrl+alt+u");
    app.find("https://files.xn--exmple-4nf/d/7f3a91c2e4");
    capture("image-to-url-ascii-host");

    server.answer("/v1/images", {.body = R"j({"url":"javascript:alert(document.cookie)"})j"});
    desktop.setClipboard(png, "image/png");
    desktop.press("ctrl+alt+u");
    app.find("No URL in response");
    capture("image-to-url-no-link");
}

TEST_F(ServiceScene, RegionSelection)
{
    app.seed("Uplink/settings.json", R"({"source":"liveSelection"})");
    app.start();
    desktop.press("ctrl+alt+u");
    desktop.waitForWindow("Select a Region");
    desktop.moveTo(QPoint(420, 260) * desktop.scale());
    captureScreen("region-pill");
    desktop.mouseDown();
    desktop.glideTo(QPoint(940, 580) * desktop.scale());
    captureScreen("region-dragging");
}

TEST_F(ServiceScene, RegionSelectionAcrossMonitors)
{
    const QSize half(desktop.display().bounds().width() / 2, desktop.display().bounds().height());
    const QString size = QString("%1/200x%2/200").arg(half.width()).arg(half.height());
    desktop.run({"xrandr", "--setmonitor", "left", size + "+0+0", "screen"});
    desktop.run({"xrandr", "--setmonitor", "right", size + QString("+%1+0").arg(half.width()), "none"});
    app.seed("Uplink/settings.json", R"({"source":"liveSelection"})");
    app.start();
    desktop.press("ctrl+alt+u");
    desktop.waitForWindow("Select a Region");
    desktop.moveTo({half.width() - 300, 300});
    desktop.mouseDown();
    desktop.glideTo({half.width() + 300, 500});
    captureScreen("region-across-monitors");
}

TEST_F(ServiceScene, UploadSettings)
{
    server.answer("/v1/images", link);
    server.answer("/v1/upload",
                  {.status = 401,
                   .body = R"({"error":"The token is not known to this service. Ask its operator for a new one."})"});
    app.seed("Uplink/settings.json", R"({"source":"liveSelection"})");
    app.start();
    openSettingsOf("Image to URL");
    app.click("Test Connection");
    app.find("✓ Connected");
    capture("image-to-url-settings");

    app.click(Named("File Drop").exactly());
    app.find("Up to 256 MB");
    app.click("Test Connection");
    app.find("HTTP 401");
    capture("file-drop-settings");
}

TEST_F(ServiceScene, FileDrop)
{
    const QStringList paths{
        desktop.home("crash-report.log"), desktop.home("design"),
        desktop.home("Screenshot of the checkout page after the second attempt to pay with a saved card.png")};
    writeFile(paths[0], QByteArray(240'000, 'x'));
    writeFile(paths[1] + "/home.svg", QByteArray(3'100'000, 'x'));
    writeFile(paths[2], QByteArray(80'000, 'x'));
    server.answerInTurn("/v1/upload", {{.status = 503, .body = "The file service is being updated."}, link.stalled()});
    app.start();
    FileManager files(desktop, paths);
    desktop.press("ctrl+alt+l");
    const QPoint target = desktop.waitForWindow("File Drop").area.center();
    const auto shoot = [this](const char* state, const char* text) {
        app.find(text);
        capture(QString("file-drop-") + state, "File Drop");
    };

    shoot("empty", "Drop files or folders here");
    files.dragTo(target);
    shoot("targeted", "Drop to add");
    files.drop();
    shoot("list", "3 items · 3.4 MB");
    files.dragTo(target);
    shoot("list-targeted", "Drop to add");
    files.drop();
    app.click("Zip & Upload");
    shoot("failed", "Try Again");
    app.click("Try Again");
    shoot("uploading", "Uploading…");
    server.release();
    shoot("done", "Copy Link");
    app.click("Copy Link");
    app.find("Copied!");
    // The toast's countdown never rests, and the moment is short: take it once the label has sprung in.
    QTest::qWait(1000);
    capture("file-drop-copied", Moment::Now);
}

TEST_F(ServiceScene, Usage)
{
    desktop.storeAccessToken("token");
    app.start();
    app.runAgain();
    app.click("Usage…");
    app.find("No usage loaded yet.");
    capture("usage-empty");

    server.answer("/v1/quota", {.body = R"({"plan":"paid","resetsAt":"2031-03-01T12:00:00Z","usage":{
        "answers":{"used":146,"limit":500},"image_answers":{"used":45,"limit":50},
        "image_generate":{"used":20,"limit":20},"text":{"used":0,"limit":300}}})"});
    app.click("Refresh");
    app.find("146 / 500");
    capture("usage");
}

} // namespace
} // namespace orv
