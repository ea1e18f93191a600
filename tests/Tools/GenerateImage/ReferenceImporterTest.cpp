#include "Tools/GenerateImage/Photos/ReferenceImporter.h"

#include "Support/Fakes.h"
#include "Support/Pictures.h"
#include "Support/Testing.h"

#include <sys/stat.h>

namespace orv {
namespace {

using ReferenceImporter::Photos;

struct ReferenceImport : testing::Test {
    QTemporaryDir folder;

    QString file(const QString& name, const QByteArray& bytes)
    {
        writeFile(folder.filePath(name), bytes);
        return folder.filePath(name);
    }

    static QList<QSize> sizesOf(const Photos& photos)
    {
        QList<QSize> sizes;
        for (const ReferenceImage& photo : photos)
            sizes.append(QImage::fromData(photo.pngData, "png").size());
        return sizes;
    }
};

TEST_F(ReferenceImport, GoesByContentKeepsTheOrderAndSkipsWhatIsNoPicture)
{
    const QByteArray png = encoded(plainImage({1, 1})) + "bytes that a new encoding would drop";
    mkfifo(qPrintable(folder.filePath("pipe.png")), 0600);
    const Photos photos = await(ReferenceImporter::fromFiles({
        file("really-png.jpg", png),
        file("notes.png", "no picture"),
        file("really-jpeg.png", encoded(plainImage({2, 2}), "jpeg")),
        folder.filePath("missing.png"),
        folder.filePath("pipe.png"),
        file("webp", encoded(plainImage({30, 30}), "webp")),
        file("tiff", encoded(plainImage({4, 4}), "tiff")),
    }));

    ASSERT_EQ(sizesOf(photos), (QList<QSize>{{1, 1}, {2, 2}, {30, 30}, {4, 4}}));
    EXPECT_EQ(photos.first().pngData, png);
}

TEST_F(ReferenceImport, TurnsAPhotoUpright)
{
    // An EXIF segment whose one entry says that the camera was held on its side.
    const QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 "
                                                "0112 0003 00000001 00060000 00000000");
    const QByteArray jpeg = encoded(plainImage({40, 20}), "jpeg").insert(2, exif);
    EXPECT_EQ(sizesOf(await(ReferenceImporter::fromData(jpeg))), (QList<QSize>{{20, 40}}));
}

TEST_F(ReferenceImport, PrefersCopiedFilesToTheCopiedImageAndIgnoresWebLinks)
{
    const QByteArray files = QUrl::fromLocalFile(file("a b.png", encoded(plainImage({1, 1})))).toEncoded() + "\r\n"
        + QUrl::fromLocalFile(file("c.png", encoded(plainImage({2, 2})))).toEncoded() + "\r\n";
    const QByteArray link = "https://images.example/fox.png\r\n";
    const QByteArray image = encoded(plainImage({3, 3}), "bmp");
    const std::pair<Clipboard::Content, QList<QSize>> cases[] = {
        {{{"text/uri-list", files}, {"image/bmp", image}}, {{1, 1}, {2, 2}}},
        {{{"text/uri-list", link}, {"image/bmp", image}}, {{3, 3}}},
        {{{"text/uri-list", link}, {"text/plain", link}}, {}},
    };
    FakeClipboard clipboard;
    for (const auto& [content, sizes] : cases) {
        clipboard.content = content;
        EXPECT_EQ(sizesOf(await(ReferenceImporter::fromClipboard(clipboard))), sizes);
    }
}

} // namespace
} // namespace orv
