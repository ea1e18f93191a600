#include "Core/Storage/Json.h"
#include "Support/Desktop/FileManager.h"
#include "Support/ImageStudio.h"
#include "Support/Pictures.h"

namespace orv {
namespace {

constexpr auto title = ImageStudio::title;
constexpr auto endpoint = ImageStudio::endpoint;

struct GenerateImage : EndToEndTest {
    // A new encoding would drop the tail.
    const QByteArray picture = encoded(plainImage({640, 480})) + "tail";
    ImageStudio studio{desktop, app, picture};
    StandInService& server = studio.server;

    QJsonArray history() const { return parseJson(contentsOf(app.data("GenerateImage/history.json"))).toArray(); }
    QStringList desktopFiles() const { return QDir(desktop.home("Desktop")).entryList(QDir::Files); }

    QString photoFile(const QString& name, QSize size, const char* format) const
    {
        writeFile(desktop.home(name), encoded(plainImage(size), format));
        return desktop.home(name);
    }

    /// The sizes of the photos that went with the first request.
    QList<QSize> sentPhotos() const
    {
        QList<QSize> sizes;
        for (const ReceivedRequest::Part& part : server.awaitRequest(endpoint).parts()) {
            if (part.name == "referenceImages")
                sizes.append(QImage::fromData(part.data, "png").size());
        }
        return sizes;
    }

    bool cardBecomes(int height)
    {
        return eventually([&] { return desktop.window(title).value().area.height() == height + 96; });
    }
};

TEST_F(GenerateImage, APromptBecomesADesktopFileAHistoryEntryAndALink)
{
    desktop.storeAccessToken("users-own");
    app.start();
    studio.open();
    desktop.press("2");
    studio.submit("a red fox, at dusk!");

    ASSERT_TRUE(app.sees("Image ready — link copied, saved to Desktop"));
    EXPECT_TRUE(app.sees("Seedream · 640×480 · 199 of 200 left this month · link live until"));
    EXPECT_TRUE(desktop.clipboardHolds(studio.link()));
    const QString saved = desktop.home("Desktop/Generated Image - a red fox at dusk.png");
    EXPECT_EQ(contentsOf(saved), picture);
    EXPECT_TRUE(eventually([&] { return history().at(0)["savedPath"] == saved; }));

    const ReceivedRequest request = server.awaitRequest(endpoint);
    EXPECT_EQ(request.part("prompt").data, "a red fox, at dusk!");
    EXPECT_EQ(request.part("model").data, "bytedance-seed/seedream-4.5");
    EXPECT_EQ(request.header("Authorization"), "Bearer users-own");
    EXPECT_EQ(server.awaitRequest(ImageStudio::picturePath).header("Authorization"), "");

    studio.submit("a red fox at dusk");
    EXPECT_TRUE(app.sees("198 of 200 left"));
    EXPECT_EQ(contentsOf(desktop.home("Desktop/Generated Image - a red fox at dusk 2.png")), picture);
    desktop.press("ctrl+shift+c");
    EXPECT_TRUE(desktop.clipboardHolds(picture, "image/png"));
    desktop.press("Escape");
    desktop.waitForWindowToClose(title);
}

TEST_F(GenerateImage, SendsA502AgainOnceAndShowsTheWaitOfA429)
{
    server.answerInTurn(endpoint, {{502}, {502}, {429, {}, {{"RateLimit-Reset", "90"}}}, {502}, studio.success()});
    app.start();
    studio.compose();

    studio.submit("a fox");
    EXPECT_TRUE(app.sees("The image service had an upstream hiccup. This is usually momentary"));
    ASSERT_EQ(server.requests(endpoint).size(), 2);
    EXPECT_EQ(server.requests(endpoint)[0].body, server.requests(endpoint)[1].body);

    studio.submit(" in snow");
    EXPECT_TRUE(app.sees("You've hit the generation limit for now. Try again in about 2 min."));
    desktop.press("Return");
    EXPECT_TRUE(desktop.clipboardHolds(studio.link()));
    EXPECT_EQ(desktopFiles(), QStringList{"Generated Image - a fox in snow.png"});
}

TEST_F(GenerateImage, ShowsTheRefusalWithoutATokenAndFetchesNoLinkToAnotherHost)
{
    const QString elsewhere = studio.link().replace("127.0.0.1", "localhost");
    ASSERT_NE(elsewhere, studio.link());
    server.answerInTurn(endpoint,
                        {CannedReply::json({{"error", "Sign in"}}, 401), CannedReply::json({{"url", elsewhere}})});
    app.start();
    studio.compose();

    studio.submit("a fox");
    EXPECT_TRUE(app.sees("Generation failed: Sign in"));
    EXPECT_FALSE(server.awaitRequest(endpoint).headers.contains("authorization"));
    desktop.press("Return");
    EXPECT_TRUE(app.sees("The service response was missing the image."));
    EXPECT_TRUE(server.requests(ImageStudio::picturePath).isEmpty());
}

TEST_F(GenerateImage, EscapeRestoresThePromptAndALateReplyChangesNothing)
{
    server.answer(endpoint, studio.success().stalled());
    desktop.setClipboard("mine");
    app.start();
    studio.compose();
    studio.submit("a slow fox");
    server.awaitRequest(endpoint);
    EXPECT_TRUE(app.sees("Creating with Nano Banana…"));

    desktop.press("Escape");
    EXPECT_TRUE(app.sees("Which model should generate the image?"));
    EXPECT_TRUE(eventually([&] { return server.abandonedCount() == 1; }));
    server.release();
    desktop.press("Return");

    EXPECT_TRUE(app.seesValue("Describe the image to create…", "a slow fox"));
    app.quit();
    EXPECT_TRUE(server.requests(ImageStudio::picturePath).isEmpty());
    EXPECT_TRUE(history().isEmpty() && desktopFiles().isEmpty());
    EXPECT_EQ(desktop.clipboard(), "mine");
}

TEST_F(GenerateImage, AnUnwritableDesktopClaimsNoSave)
{
    writeFile(desktop.home("Desktop"), "a file where the folder should be");
    app.start();
    studio.compose();
    studio.submit("a fox");

    EXPECT_TRUE(app.sees(Named("Image ready — link copied").exactly()));
    EXPECT_TRUE(app.sees("Link copied · Desktop save failed — use the link"));
    EXPECT_TRUE(app.logs("GenerateImage Desktop save failed: "));
    ASSERT_TRUE(eventually([&] { return history().size() == 1; }));
    EXPECT_FALSE(history().at(0).toObject().contains("savedPath"));
}

TEST_F(GenerateImage, FiftyEntriesSurviveARestartAndTheEvictedThumbnailIsGone)
{
    QJsonArray entries;
    for (int number = 1; number <= 50; ++number) {
        entries.append(QJsonObject{{"id", toJson(QUuid::createUuid())},
                                   {"date", 800'000'000 - number},
                                   {"prompt", QString("older image %1").arg(number)},
                                   {"modelLabel", "OpenAI"},
                                   {"remoteURL", QString("https://images.example/%1.png").arg(number)}});
    }
    const auto thumbnailOf = [&](const QJsonValue& entry) {
        return app.data("GenerateImage/Thumbnails/" + entry["id"].toString() + ".jpg");
    };
    app.seed("GenerateImage/history.json", printJson(entries));
    for (const int index : {48, 49})
        writeFile(thumbnailOf(entries.at(index)), encoded(plainImage({32, 24}), "jpeg"));
    app.start();
    studio.compose();
    studio.submit("the newest");
    EXPECT_TRUE(app.sees("Link copied"));
    app.restart();

    EXPECT_FALSE(QFile::exists(thumbnailOf(entries.at(49))));
    EXPECT_EQ(QImage(thumbnailOf(history().at(0))).size(), QSize(320, 240));
    studio.open();
    desktop.press("ctrl+h");
    EXPECT_TRUE(app.sees("the newest"));
    EXPECT_TRUE(app.sees("last 50 of 50 kept"));
    desktop.press("Up Return");
    EXPECT_TRUE(app.sees("OpenAI · 32×24 · 199 of 200 left this month"));
    EXPECT_TRUE(app.doesNotSee("Link copied"));
    desktop.press("ctrl+c");
    EXPECT_TRUE(desktop.clipboardHolds("https://images.example/49.png"));
    EXPECT_TRUE(app.sees("Link copied"));

    desktop.press("ctrl+h");
    app.click("older image 2");
    EXPECT_TRUE(app.sees("That image is gone — its Desktop file was moved and no preview was kept."));
}

TEST_F(GenerateImage, ResizesFromItsTopEdgeAndStaysWithoutTheFocusOnlyWhileItHasWork)
{
    server.answer(endpoint, studio.success().stalled());
    server.answer(ImageStudio::picturePath, {.body = encoded(plainImage({800, 100}))});
    Terminal terminal(desktop);
    app.start();
    studio.open();
    const QPoint corner = desktop.window(title)->area.topLeft();
    app.click("OpenAI");
    EXPECT_TRUE(cardBecomes(280));
    desktop.press("Tab");
    EXPECT_TRUE(cardBecomes(500));
    desktop.press("Tab ctrl+1");
    studio.submit("a panorama");
    server.awaitRequest(endpoint);

    terminal.focus();
    server.release();
    EXPECT_TRUE(cardBecomes(340));
    EXPECT_EQ(desktop.window(title)->area.topLeft(), corner);
    EXPECT_FALSE(desktop.window(title)->hasFocus);
    EXPECT_EQ(app.stored("GenerateImage/settings.json")["model"], "nanoBanana");

    app.click(Named("New").exactly());
    EXPECT_TRUE(app.sees("Press ↩ to create with Nano Banana"));
    terminal.focus();
    desktop.waitForWindowToClose(title);
}

TEST_F(GenerateImage, PastesAnImageAsAPhotoAndALinkAsText)
{
    app.start();
    studio.compose();
    desktop.setClipboard(encoded(plainImage({30, 20}), "tiff"), "image/tiff");
    desktop.press("ctrl+v");
    EXPECT_TRUE(app.sees("1/10 · the model edits these"));

    const QByteArray link = server.url("/pasted.png").toEncoded();
    desktop.setClipboard(link);
    desktop.type("like ");
    desktop.press("ctrl+v Return");

    EXPECT_EQ(sentPhotos(), QList{QSize(30, 20)});
    EXPECT_EQ(server.awaitRequest(endpoint).part("prompt").data, "like " + link);
    EXPECT_TRUE(server.requests("/pasted.png").isEmpty());
}

TEST_F(GenerateImage, AFullStripShowsEveryPhotoAndItsCountWhole)
{
    app.start();
    studio.compose();
    desktop.setClipboard(encoded(plainImage({30, 20}), "tiff"), "image/tiff");
    const auto isWhole = [](const SeenElement& seen) { return seen.viewport.contains(seen.area); };
    // The remove button sits on its photo's top right corner, and juts out by 5.
    const auto photoIsWhole = [](const SeenElement& remove) {
        return remove.viewport.contains(QRect(remove.area.right() - 48, remove.area.top(), 49, remove.area.height()));
    };
    for (int attached = 1; attached <= 10; ++attached) {
        desktop.press("ctrl+v");
        const QString count = QString("%1/10 · the model edits these").arg(attached);
        ASSERT_TRUE(app.sees(count));
        if (attached < 9)
            continue;
        // With nine the first photo was off the left edge, and scrolling to it cut the count.
        EXPECT_TRUE(app.sees(count, isWhole));
        for (int photo = 1; photo <= attached; ++photo)
            EXPECT_TRUE(app.sees(Named(QString("Remove photo %1").arg(photo)).exactly(), photoIsWhole)) << photo;
    }
}

TEST_F(GenerateImage, StaysForADragFromAFileManagerAndTakesTheDrop)
{
    FileManager files(desktop, {photoFile("a.webp", {30, 30}, "webp"), photoFile("b.jpg", {20, 10}, "jpeg")});
    app.start();
    studio.open();

    files.dragTo(app.locate("Seedream"));
    EXPECT_TRUE(app.sees("Drop to attach as reference"));
    files.drop();
    EXPECT_TRUE(app.sees("2/10 · the model edits these"));
    files.dropOn(app.locate("Describe what to change in the photo…"));
    EXPECT_TRUE(app.sees("4/10"));
    app.click("Remove photo 1");
    desktop.waitForWindow(title);
    studio.submit("merge them");

    EXPECT_EQ(sentPhotos(), (QList<QSize>{{20, 10}, {30, 30}, {20, 10}}));
    EXPECT_EQ(server.awaitRequest(endpoint).part("prompt").data, "merge them");
}

TEST_F(GenerateImage, TakesPhotosFromTheFileChooserAndTheScreen)
{
    const QString photo = photoFile("photo.png", {12, 34}, "png");
    app.start();
    studio.compose();
    desktop.press("Tab");

    app.click("Choose Photo…");
    desktop.waitForWindow("Choose the photo(s) you want to edit");
    studio.submit(photo);
    app.click("Snip the screen");
    desktop.waitForWindowToClose(title);
    desktop.waitForWindow("Select a Region");
    desktop.drag({100, 100}, {300, 200});
    EXPECT_TRUE(app.sees("2/10"));
    desktop.waitForWindow(title);
    studio.submit("combine");

    EXPECT_EQ(sentPhotos(), (QList<QSize>{{12, 34}, {200, 100}}));
}

TEST_F(GenerateImage, ItsHotKeyDuringASnipLeavesThePanelAndItsPromptAlone)
{
    app.start();
    studio.compose();
    desktop.press("Tab");
    desktop.type("a red kite");
    app.click("Snip Screen");
    desktop.waitForKeyboardIn("Select a Region");
    desktop.press("ctrl+alt+g Escape");

    desktop.waitForWindow(title);
    EXPECT_TRUE(app.seesValue("Describe what to change in the photo…", "a red kite"));
    EXPECT_TRUE(app.sees("Snip Screen"));
}

TEST_F(GenerateImage, RefinesItsResultWithTheSamePrompt)
{
    app.start();
    studio.compose();
    studio.submit("a fox");
    app.click("Refine");
    EXPECT_TRUE(app.sees("1/10 · the model edits these"));
    studio.submit(" with a hat");

    const ReceivedRequest edit = server.awaitRequest(endpoint, 1);
    EXPECT_EQ(edit.part("prompt").data, "a fox with a hat");
    EXPECT_EQ(edit.part("referenceImages").data, picture);
}

TEST_F(GenerateImage, ItsSettingsPageShapesTheNextRequest)
{
    app.seed("GenerateImage/settings.json", R"({"model":"openai","background":"transparent"})");
    app.start();
    desktop.press("ctrl+alt+t");
    desktop.waitForWindow("Settings");
    app.click("Generate Image");
    EXPECT_TRUE(app.sees("≈ 25¢ / image"));
    EXPECT_TRUE(app.doesNotSee(Named("Transparent").exactly()));

    app.choose("OpenAI", 1);
    EXPECT_TRUE(app.sees("4¢ flat / image"));
    EXPECT_TRUE(app.sees(Named("Transparent").exactly()));
    app.choose("Auto", 1);
    EXPECT_TRUE(app.sees("1:1 — Square"));
    app.choose("The link", 1);
    EXPECT_TRUE(app.sees("The image itself"));

    studio.compose();
    studio.submit("a fox");
    EXPECT_TRUE(desktop.clipboardHolds(picture, "image/png"));
    EXPECT_EQ(server.awaitRequest(endpoint).part("aspectRatio").data, "1:1");
    EXPECT_EQ(server.awaitRequest(endpoint).part("background").data, "transparent");
}

} // namespace
} // namespace orv
