#include "Support/EndToEnd.h"
#include "Support/Pictures.h"
#include "Support/StandInService.h"

namespace orv {
namespace {

struct Submissions : EndToEndTest {
    static constexpr auto path = "/v1/feedback";
    StandInService server;

    Submissions() { app.environment.insert(server.settings()); }

    void write(const QString& text)
    {
        desktop.press("ctrl+alt+b");
        desktop.waitForWindow("Feedback");
        desktop.type(text);
    }

    void snip(const QRect& area)
    {
        desktop.press("ctrl+s");
        desktop.waitForWindow("Select a Region");
        desktop.drag(area.topLeft(), area.topLeft() + QPoint(area.width(), area.height()));
        desktop.waitForWindow("Feedback");
    }
};

TEST_F(Submissions, AReportWithTwoSnipsArrivesWithItsCategoryAndBothTokens)
{
    server.answer(path, {.status = 201});
    desktop.storeAccessToken("my-token");
    app.start();

    write("First line\n");
    snip({20, 20, 200, 100});
    snip({40, 40, 60, 80});
    EXPECT_TRUE(app.sees("2 snips attached"));
    desktop.type("second line ");
    desktop.press("ctrl+2 Tab Tab shift+Tab");
    EXPECT_TRUE(app.sees(Named("Question").exactly(), &SeenElement::isChecked));
    desktop.press("ctrl+Return");
    EXPECT_TRUE(app.sees("Thanks — feedback sent!"));

    const ReceivedRequest request = server.awaitRequest(path);
    EXPECT_EQ(request.header("Authorization"), QByteArray("Bearer ") + StandInService::serviceToken);
    EXPECT_EQ(request.header("X-Ximrqg-Hvara"), "my-token");
    EXPECT_EQ(request.part("category").data, "question");
    EXPECT_EQ(request.part("message").data, "First line\nsecond line");
    QList<QSize> sizes;
    for (const ReceivedRequest::Part& part : request.parts()) {
        if (part.name == "files")
            sizes.append(QImage::fromData(part.data, "png").size());
    }
    EXPECT_THAT(sizes, testing::ElementsAre(QSize(200, 100), QSize(60, 80)));

    desktop.press("ctrl+n");
    desktop.type("Next");
    EXPECT_TRUE(app.seesValue("Message", "Next"));
    EXPECT_TRUE(app.sees("Add Snip"));
}

TEST_F(Submissions, ASnipShowsNoneOfOrvsWindows)
{
    server.answer(path, {.status = 201});
    desktop.setWallpaper(plainImage({8, 8}, Qt::darkCyan));
    app.start();

    write("Where the panel was");
    const QRect panel = desktop.window("Feedback")->area.adjusted(20, 20, -20, -20);
    // Across where the panel and the overlay with its border and size label were: without a compositor from a
    // picture taken as the panel hides, with one from the screen as the overlay hides.
    snip(panel);
    desktop.startCompositor();
    snip(panel);
    desktop.press("ctrl+Return");
    EXPECT_TRUE(app.sees("Thanks — feedback sent!"));

    int snips = 0;
    for (const ReceivedRequest::Part& part : server.awaitRequest(path).parts()) {
        if (part.name != "files")
            continue;
        ++snips;
        const QImage snipped = QImage::fromData(part.data, "png");
        QSet<QRgb> colours;
        for (int y = 0; y < snipped.height(); ++y) {
            for (int x = 0; x < snipped.width(); ++x)
                colours.insert(snipped.pixel(x, y));
        }
        EXPECT_EQ(colours, QSet{QColor(Qt::darkCyan).rgb()}) << "snip " << snips;
    }
    EXPECT_EQ(snips, 2);
}

TEST_F(Submissions, AFailureKeepsTheDraftForARetry)
{
    server.answerInTurn(path, {{.status = 503, .body = "Down for now"}, {}});
    app.start();

    write("It broke");
    snip({20, 20, 100, 100});
    app.click(Named("Submit").role("push button"));
    EXPECT_TRUE(app.sees("Submission failed (HTTP 503) Down for now — Ctrl+↩ to retry"));
    desktop.type(" twice");
    desktop.press("ctrl+Return");

    EXPECT_TRUE(app.sees("Thanks — feedback sent!"));
    const ReceivedRequest retry = server.awaitRequest(path, 1);
    EXPECT_EQ(retry.part("message").data, "It broke twice");
    EXPECT_EQ(retry.part("files").filename, "snip-1.png");
}

TEST_F(Submissions, EscapeAbortsTheUploadAndTheNextOpeningIsEmpty)
{
    server.answer(path, CannedReply().stalled());
    app.start();

    write("Never mind");
    desktop.press("ctrl+Return");
    EXPECT_TRUE(app.sees("Sending your bug report…"));
    server.awaitRequest(path);
    desktop.press("Escape");
    EXPECT_TRUE(eventually([&] { return server.abandonedCount() == 1; }));

    write("New");
    EXPECT_TRUE(app.seesValue("Message", "New"));
}

TEST_F(Submissions, TheDraftOutlivesASnipThatIsCancelledOrInterrupted)
{
    app.start();
    write("Precious");
    desktop.press("ctrl+s");
    desktop.waitForKeyboardIn("Select a Region");
    desktop.press("ctrl+alt+b Escape");

    desktop.waitForWindow("Feedback");
    EXPECT_TRUE(app.seesValue("Message", "Precious"));
    EXPECT_TRUE(app.sees("Add Snip"));
}

TEST_F(Submissions, ItsHotKeyOpensItJustAfterAnotherToolsSnip)
{
    app.start();
    desktop.press("ctrl+alt+i");
    desktop.waitForKeyboardIn("Select a Region");
    desktop.press("Escape");
    desktop.waitForWindowToClose("Select a Region");
    // Within moments of the snip's end, as when one goes from tool to tool.
    desktop.press("ctrl+alt+b");
    desktop.waitForWindow("Feedback");
}

TEST_F(Submissions, ASuggestionTakesTabsAndGoesWhereItsOverrideFileSays)
{
    server.answer("/ideas", {});
    app.seed("SuggestTool/config.json", R"({"token":"own","endpoint":")" + server.url("/ideas").toEncoded() + "\"}");
    app.start();

    desktop.press("ctrl+alt+f");
    desktop.waitForWindow("Suggest a Tool");
    desktop.type("A");
    desktop.press("Tab b ctrl+Return");
    EXPECT_TRUE(app.sees("Thanks — suggestion sent!"));

    const ReceivedRequest request = server.awaitRequest("/ideas");
    EXPECT_EQ(request.part("suggestion").data, "A\tb");
    EXPECT_EQ(request.header("Authorization"), "Bearer own");
    EXPECT_FALSE(request.headers.contains("x-ximrqg-hvara"));
}

TEST_F(Submissions, APasteFromAFrozenClipboardOwnerHoldsUpNothingAndPastesNothing)
{
    app.start();
    Process& owner = desktop.start({"xclip", "-quiet", "-selection", "clipboard"}, "held");
    ASSERT_TRUE(desktop.clipboardHolds("held"));
    owner.signal(SIGSTOP);

    write("Mine");
    desktop.press("ctrl+v ctrl+2");
    EXPECT_TRUE(app.sees(Named("Feedback").exactly(), &SeenElement::isChecked));
    EXPECT_TRUE(app.seesValue("Message", "Mine"));
    desktop.press("ctrl+alt+f");
    desktop.waitForWindow("Suggest a Tool");
    owner.signal(SIGCONT);
}

} // namespace
} // namespace orv
