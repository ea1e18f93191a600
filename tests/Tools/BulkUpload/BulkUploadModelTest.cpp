#include "Tools/BulkUpload/BulkUploadModel.h"

#include "Support/ServiceFixture.h"
#include "Tools/BulkUpload/BulkUploadClient.h"

#include <QSignalSpy>

#include <sys/stat.h>

namespace orv {
namespace {

using Phase = BulkUploadModel::Phase;

struct BulkUpload : ServiceFixture {
    QTemporaryDir folder;
    QTemporaryDir temporary;
    BulkUploadModel model{service};
    const CannedReply accepted{.body = "https://files.invalid/a"};

    BulkUpload()
    {
        qputenv("TMPDIR", temporary.path().toUtf8());
        server.answer("/v1/upload", accepted);
    }

    QString file(const QString& name, qint64 size = 3) const
    {
        writeFile(folder.filePath(name), "abc");
        QFile::resize(folder.filePath(name), size);
        return folder.filePath(name);
    }

    QFileInfoList temporaryFolders() const { return QDir(temporary.path()).entryInfoList({"KavoBulk*"}); }
};

TEST_F(BulkUpload, ListsEachPathOnceAndKeepsTheSelectionInside)
{
    const QString inner = file("tree/.hidden/inner", 100);
    QFile::link(file("outside", 5000), folder.filePath("tree/link"));
    model.add({folder.filePath("tree/"), inner, inner});
    model.add({folder.filePath("tree"), folder.filePath("gone")});
    EXPECT_EQ(model.files().size(), 3);
    EXPECT_TRUE(eventually([&] { return model.totalBytes() == 200; }));

    model.moveSelection(7);
    model.removeSelected();
    EXPECT_EQ(model.selectedIndex(), 1);
    model.remove(folder.filePath("tree"));
    EXPECT_TRUE(model.goesDirectly());
    model.removeSelected();
    model.moveSelection(-1);
    EXPECT_EQ(model.selectedIndex(), 0);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(BulkUpload, LooksAgainAtPathsThatChangedAfterTheDrop)
{
    const QString dropped = file("notes.txt");
    model.add({dropped});
    ASSERT_TRUE(model.goesDirectly());

    QFile::remove(dropped);
    await(model.lookAgain());
    EXPECT_FALSE(model.goesDirectly());
    EXPECT_EQ(model.totalBytes(), 0);

    ASSERT_TRUE(QDir().mkpath(dropped));
    file("notes.txt/inside", 40);
    await(model.lookAgain());
    EXPECT_EQ(model.files().first().kind, DroppedItem::Kind::Folder);
    EXPECT_EQ(model.totalBytes(), 40);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(BulkUpload, SendsOneFileAsItIsAndThenBeginsANewList)
{
    const QSignalSpy uploaded(&model, &BulkUploadModel::uploaded);
    for (const auto& [name, type] :
         {std::pair("a.PDF", "application/pdf"), {"b.unheard-of", "application/octet-stream"}}) {
        model.add({file(name)});
        await(model.upload());
        EXPECT_EQ(model.phase(), Phase::Done);
        EXPECT_EQ(server.requests().last().parts(), (QList<ReceivedRequest::Part>{{"file", name, type, "abc"}}));
    }
    EXPECT_EQ(uploaded.size(), 2);
}

TEST_F(BulkUpload, MeasuresALinkedFileAgainstTheCapWhenItIsSent)
{
    const QString target = file("target");
    QFile::link(target, folder.filePath("link"));
    model.add({folder.filePath("link")});
    QFile::resize(target, BulkUploadModel::maximumBytes + 1);
    await(model.upload());
    EXPECT_EQ(model.failure(), "That's 256 MB — the maximum upload size is 256 MB. Remove some items and try again.");
    EXPECT_EQ(server.bytesReceived(), 0);

    QFile::resize(target, BulkUploadModel::maximumBytes);
    server.stallUploads();
    auto sending = model.upload();
    EXPECT_TRUE(eventually([&] { return server.bytesReceived() > 0; }));
    model.reset();
    await(std::move(sending));
}

TEST_F(BulkUpload, AFailureKeepsTheListAndLeavesNothingBehind)
{
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe")), 0600), 0);
    model.add({folder.filePath("pipe")});
    await(model.upload());
    EXPECT_EQ(model.failure(), "Couldn't create the zip: “pipe”: Not a regular file");

    model.add({file("a"), file("b")});
    EXPECT_EQ(model.phase(), Phase::Collecting);
    model.removeSelected();
    server.answer("/v1/upload", {500, "full"});
    await(model.upload());
    EXPECT_EQ(model.failure(), "Upload failed (HTTP 500) full");
    EXPECT_EQ(model.files().size(), 2);

    EXPECT_EQ(errorOf(await(BulkUploadClient::testConnection(service))), "Upload failed (HTTP 500) full");
    EXPECT_TRUE(server.requests().last().part("file").data.contains("bulk-test.txt"));
    EXPECT_TRUE(temporaryFolders().isEmpty());
}

TEST_F(BulkUpload, AResetAbortsSilentlyAndRemovesThePrivateArchive)
{
    const QSignalSpy uploaded(&model, &BulkUploadModel::uploaded);
    server.answer("/v1/upload", accepted.stalled());
    model.add({file("a"), file("b")});
    auto sending = model.upload();
    EXPECT_EQ(model.phase(), Phase::Zipping);
    EXPECT_EQ(server.awaitRequest("/v1/upload").part("file").mimeType, "application/zip");
    EXPECT_EQ(model.phase(), Phase::Uploading);
    EXPECT_EQ(temporaryFolders().value(0).permissions(), QFile::Permissions(0x7700));

    model.reset();
    await(std::move(sending));
    EXPECT_EQ(model.phase(), Phase::Collecting);
    EXPECT_TRUE(uploaded.isEmpty());
    EXPECT_TRUE(temporaryFolders().isEmpty());
}

} // namespace
} // namespace orv
