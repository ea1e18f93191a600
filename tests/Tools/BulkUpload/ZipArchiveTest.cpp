#include "Tools/BulkUpload/ZipArchive.h"

#include "Support/ServiceFixture.h"

#include <QProcess>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace orv {
namespace {

struct ZipArchive : testing::Test {
    QTemporaryDir folder;
    QTemporaryDir output;
    QString archive = output.filePath("a.zip");

    Result<> zip(QStringList names, const orv::Run& run = {}) const
    {
        for (QString& name : names)
            name = folder.filePath(name);
        return makeZip(names, archive, run);
    }

    void unzip() const { ASSERT_EQ(QProcess::execute("unzip", {"-q", archive, "-d", output.path()}), 0); }
};

TEST_F(ZipArchive, NumbersClashingNamesInTheOrderGiven)
{
    const QList<std::pair<QString, QString>> items = {
        {"a/notes.txt", "notes.txt"}, {"b/notes.txt", "notes-2.txt"}, {"c/notes-2.txt", "notes-2-2.txt"},
        {"a/é.tar.gz", "é.tar.gz"},   {"b/é.tar.gz", "é.tar-2.gz"},   {"a/.env", ".env"},
        {"b/.env", ".env-2"},
    };
    QStringList sources;
    for (const auto& [source, entry] : items) {
        writeFile(folder.filePath(source), source.toUtf8());
        sources.append(source);
    }
    ASSERT_EQ(errorOf(zip(sources)), "");
    unzip();
    for (const auto& [source, entry] : items)
        EXPECT_EQ(contentsOf(output.filePath(entry)), source.toUtf8());
}

TEST_F(ZipArchive, KeepsAFolderAsItIsAndFollowsOnlyADroppedLink)
{
    const QByteArray large = QByteArray("0123456789").repeated(50'000);
    writeFile(folder.filePath("tree/.hidden/large"), large);
    writeFile(folder.filePath("secret"), "outside");
    QDir(folder.path()).mkpath("tree/empty");
    QFile::setPermissions(folder.filePath("tree/.hidden/large"), QFile::Permissions(0x7700));
    QFile::link("../secret", folder.filePath("tree/link"));
    QFile::link("tree", folder.filePath("alias"));

    ASSERT_EQ(errorOf(zip({"alias"})), "");
    unzip();
    EXPECT_EQ(contentsOf(output.filePath("alias/.hidden/large")), large);
    EXPECT_TRUE(QFileInfo(output.filePath("alias/.hidden/large")).isExecutable());
    EXPECT_TRUE(QFileInfo(output.filePath("alias/empty")).isDir());
    EXPECT_EQ(std::filesystem::read_symlink(output.filePath("alias/link").toStdString()), "../secret");

    std::ofstream(folder.filePath("tree/").toStdString() + "latin-\xe9") << "bytes";
    EXPECT_EQ(errorOf(zip({"tree"})), "");
}

TEST_F(ZipArchive, SaysWhatStoodInItsWay)
{
    writeFile(folder.filePath("tree/file"), "x");
    EXPECT_EQ(errorOf(zip({"tree", "gone"})), "Couldn't create the zip: “gone”: No such file or directory");
    EXPECT_EQ(errorOf(makeZip({folder.filePath("tree")}, "/dev/full")),
              "Couldn't create the zip: No space left on device");

    LatestRequest latest;
    const orv::Run superseded = latest.begin();
    latest.cancel();
    EXPECT_TRUE(zip({"tree"}, superseded).error().isCancellation());

    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("tree/pipe")), 0600), 0);
    EXPECT_EQ(errorOf(zip({"tree"})), "Couldn't create the zip: “pipe”: Not a regular file");
}

TEST(ArchiveName, TellsTheMinuteInUTC)
{
    EXPECT_EQ(archiveName(QDateTime::fromString("2025-01-02T05:04:05+02:00", Qt::ISODate)), "bulk-2025-01-02T0304.zip");
}

} // namespace
} // namespace orv
