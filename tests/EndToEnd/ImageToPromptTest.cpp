#include "Support/EndToEnd.h"
#include "Support/Pictures.h"
#include "Support/StandInService.h"

namespace orv {
namespace {

constexpr auto path = "/ai-prompt";
constexpr auto card = "Image to Prompt";

CannedReply prompt(const QString& text)
{
    return CannedReply::json({{"prompt", text}});
}

struct ImageToPrompt : EndToEndTest {
    StandInService server;
    const QByteArray png = encoded(plainImage({40, 30}));

    ImageToPrompt() { app.environment.insert(server.settings()); }

    void sendCopiedImage()
    {
        desktop.setClipboard(png, "image/png");
        desktop.press("ctrl+alt+p");
    }
};

TEST_F(ImageToPrompt, TheCardFitsItsPromptCopiesItAndStays)
{
    const QString essay = QString("A red field, seen from above. ").repeated(200);
    server.answerInTurn(path, {prompt("A red field"), prompt(essay)});
    Terminal terminal(desktop);
    app.start();

    sendCopiedImage();
    EXPECT_EQ(desktop.waitForWindow(card).area.size(), QSize(616, 270));
    EXPECT_TRUE(desktop.clipboardHolds("A red field"));
    EXPECT_TRUE(app.sees("General Purpose · copied to your clipboard"));
    const QList<ReceivedRequest::Part> parts{{.name = "mode", .data = "general"},
                                             {"file", "clipboard.png", "image/png", png}};
    EXPECT_EQ(server.awaitRequest(path).parts(), parts);

    terminal.focus();
    desktop.type("x");
    EXPECT_TRUE(terminal.receives("x"));
    EXPECT_TRUE(desktop.window(card));

    sendCopiedImage();
    EXPECT_TRUE(app.sees("seen from above"));
    EXPECT_EQ(desktop.waitForWindow(card).area.size(), QSize(616, 578));
    desktop.setClipboard("something else");
    desktop.press("ctrl+c");
    EXPECT_TRUE(desktop.clipboardHolds(essay.toUtf8()));
    desktop.press("Escape");
    desktop.waitForWindowToClose(card);
    terminal.waitForFocus();
}

TEST_F(ImageToPrompt, AsksForTheStyleOfARegion)
{
    server.answer(path, {.status = 402, .body = "Pay up"});
    app.seed("Promptify/settings.json", R"({"style":"ask","source":"liveSelection"})");
    app.start();

    desktop.press("ctrl+alt+p");
    desktop.waitForWindow("Select a Region");
    desktop.drag({100, 100}, {200, 160});
    desktop.waitForWindow("Choose a prompt style");
    desktop.press("Up Return");

    EXPECT_TRUE(app.sees("Processing failed (HTTP 402) Pay up"));
    const ReceivedRequest request = server.awaitRequest(path);
    EXPECT_EQ(request.part("mode").data, "image");
    EXPECT_EQ(request.part("file").filename, "selection.png");
}

TEST_F(ImageToPrompt, ASupersededRunShowsNothing)
{
    server.answerInTurn(path, {prompt("First").stalled(), prompt("Second").stalled()});
    app.start();
    sendCopiedImage();
    server.awaitRequest(path);
    desktop.press("ctrl+alt+p");
    server.awaitRequest(path, 1);
    waitUntil("the first request is given up", [&] { return server.abandonedCount() == 1; });
    EXPECT_TRUE(app.sees("Generating general purpose prompt…"));

    server.release();
    EXPECT_TRUE(desktop.clipboardHolds("Second"));
}

} // namespace
} // namespace orv
