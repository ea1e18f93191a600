#include "Support/EndToEnd.h"

#include "Support/Desktop/Editor.h"
#include "Support/Desktop/FileManager.h"
#include "Support/StandInService.h"

#include <QRandomGenerator>

namespace orv {
namespace {

constexpr auto link = "https://files.invalid/f/91c2";

struct FileDrop : EndToEndTest {
    StandInService server;

    FileDrop()
    {
        QDir().mkpath(desktop.home("tmp"));
        app.environment.insert(server.settings());
        app.environment.insert("TMPDIR", desktop.home("tmp"));
        server.answer("/v1/upload", CannedReply::json({{"url", link}}));
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        writeFile(desktop.home(name), bytes);
        return desktop.home(name);
    }

    QPoint open()
    {
        desktop.press("ctrl+alt+l");
        return desktop.waitForWindow("File Drop").area.center();
    }

    void drop(const QStringList& paths, QPoint target)
    {
        FileManager(desktop, paths).dropOn(target);
        desktop.waitForWindow("File Drop");
    }

    bool hasTemporaryFolder() const { return !QDir(desktop.home("tmp")).entryList({"KavoBulk*"}).isEmpty(); }

    /// Too large for the buffers between the two ends, also when zipped.
    static QByteArray noise()
    {
        QList<quint32> numbers(4'000'000);
        QRandomGenerator(1).fillRange(numbers.data(), numbers.size());
        return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * 4};
    }
};

TEST_F(FileDrop, DroppedItemsBecomeOneZipOnceConfirmed)
{
    file("assets/deep/logo.svg", "<svg/>");
    app.start();
    drop({file("a/notes.txt", "first"), file("unwanted", "x"), file("b/notes.txt", "second"), desktop.home("assets")},
         open());
    EXPECT_TRUE(app.sees("4 items · 18 bytes"));
    desktop.press("Down BackSpace");
    EXPECT_TRUE(app.sees("3 items · 17 bytes"));
    EXPECT_TRUE(app.sees("Zip & Upload"));
    EXPECT_EQ(server.bytesReceived(), 0);

    desktop.press("ctrl+Return");
    EXPECT_TRUE(desktop.clipboardHolds(link));
    EXPECT_TRUE(app.sees("Archive link copied to clipboard"));
    EXPECT_FALSE(hasTemporaryFolder());

    const ReceivedRequest::Part sent = server.awaitRequest("/v1/upload").part("file");
    EXPECT_THAT(sent.filename.toStdString(), testing::MatchesRegex(R"(bulk-[0-9-]{10}T[0-9]{4}\.zip)"));
    const QString archive = file("received.zip", sent.data);
    EXPECT_EQ(desktop.run({"unzip", "-Z1", archive}),
              "notes.txt\nnotes-2.txt\nassets/\nassets/deep/\nassets/deep/logo.svg\n");
    EXPECT_EQ(desktop.run({"unzip", "-p", archive}), "firstsecond<svg/>");

    desktop.setClipboard("something else");
    desktop.press("Return");
    EXPECT_TRUE(desktop.clipboardHolds(link));
    desktop.press("Tab Return");
    EXPECT_TRUE(app.sees("Drop files or folders here"));
}

TEST_F(FileDrop, OneFileGoesAsItIsAndAFailureCanBeRetried)
{
    server.answerInTurn("/v1/upload", {{.status = 503, .body = "Busy"}, {.body = link}});
    app.start();
    desktop.setClipboard("before");
    const QPoint target = open();
    {
        FileManager browser(desktop, {"https://files.invalid/page.html"});
        browser.dragTo(target);
        EXPECT_TRUE(browser.dropIsRefused());
    }
    drop({file("my #1 \"draft\".txt", "words")}, target);

    app.click(Named("Upload").role("push button"));
    EXPECT_TRUE(app.sees("Upload failed (HTTP 503) Busy"));
    EXPECT_EQ(desktop.clipboard(), "before");
    app.click("Try Again");
    EXPECT_TRUE(desktop.clipboardHolds(link));
    EXPECT_EQ(server.awaitRequest("/v1/upload", 1).parts(),
              (QList<ReceivedRequest::Part>{{"file", "my #1 %22draft%22.txt", "text/plain", "words"}}));
}

TEST_F(FileDrop, AFileDeletedSinceTheDropIsNoticedWhenTheWindowIsActiveAgain)
{
    app.start();
    const QPoint target = open();
    const QString draft = file("draft.txt", "words");
    drop({draft}, target);
    EXPECT_TRUE(app.sees(Named("Upload").role("push button")));

    const Editor elsewhere(desktop, "");
    EXPECT_TRUE(app.sees("Upload", [](const SeenElement& upload) { return !upload.isInActiveWindow; }));
    QFile::remove(draft);
    desktop.focusWindow("File Drop");
    EXPECT_TRUE(app.sees(Named("Zip & Upload").role("push button")));
    EXPECT_TRUE(app.sees("1 items · Zero KB"));
}

TEST_F(FileDrop, EscapeAbortsASlowUploadAndQuittingLeavesNoArchive)
{
    const QStringList paths{file("noise", noise()), file("other", "x")};
    server.stallUploads();
    app.start();
    desktop.setClipboard("before");
    drop(paths, open());
    desktop.press("Return");
    ASSERT_TRUE(eventually([&] { return server.bytesReceived() > 0; }, patience));
    EXPECT_TRUE(app.sees("Uploading…"));

    desktop.press("Escape");
    desktop.waitForWindowToClose("File Drop");
    EXPECT_TRUE(eventually([&] { return !hasTemporaryFolder(); }));
    server.release();
    EXPECT_TRUE(eventually([&] { return server.abandonedCount() == 1; }));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(desktop.clipboard(), "before");

    server.stallUploads();
    const QPoint target = open();
    EXPECT_TRUE(app.sees("Drop files or folders here"));
    drop(paths, target);
    desktop.press("Return");
    ASSERT_TRUE(eventually([&] { return hasTemporaryFolder(); }));
    app.quit();
    EXPECT_FALSE(hasTemporaryFolder());
}

TEST_F(FileDrop, ReopensWhereItWasMoved)
{
    app.start();
    const QPoint step(160, 80);
    const QPoint moved = open() + step;
    const QPoint title = app.locate(Named("File Drop").role("label"));
    desktop.drag(title, title + step);
    waitUntil("it has followed the pointer",
              [&] { return desktop.window("File Drop").value().area.center() == moved; });

    desktop.press("ctrl+alt+l");
    desktop.waitForWindowToClose("File Drop");
    app.restart();
    EXPECT_EQ(open(), moved);
}

} // namespace
} // namespace orv
