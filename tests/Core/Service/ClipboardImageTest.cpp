#include "Core/Service/ClipboardImage.h"

#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QBuffer>

#include <sys/stat.h>

namespace orv {
namespace {

std::optional<ClipboardImage> readFrom(const Clipboard::Content& content)
{
    FakeClipboard clipboard;
    clipboard.content = content;
    return await(ClipboardImages::read(clipboard));
}

TEST(ClipboardImages, PrefersPNGThenJPEGThenTIFF)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer tiff;
    ASSERT_TRUE(picture.save(&tiff, "tiff"));

    Clipboard::Content content{{"image/png", "p"}, {"image/jpeg", "j"}, {"image/tiff", tiff.data()}};
    EXPECT_EQ(readFrom(content), (ClipboardImage{"p", "clipboard.png", "image/png"}));
    content.remove("image/png");
    EXPECT_EQ(readFrom(content), (ClipboardImage{"j", "clipboard.jpg", "image/jpeg"}));
    content.remove("image/jpeg");
    EXPECT_EQ(QImage::fromData(readFrom(content).value().data, "png"), picture);
    EXPECT_FALSE(readFrom({{"image/tiff", "broken"}, {"text/plain", "words"}}));
}

TEST(ClipboardImages, ReadsOnlyTheFirstLocalRegularImageFile)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("notes.txt"), "text");
    writeFile(folder.filePath("My Photo.JPG"), "photo");
    ASSERT_EQ(mkfifo(qPrintable(folder.filePath("pipe.png")), 0600), 0);
    const QByteArray here = "file://" + folder.path().toUtf8();
    const QByteArray photo = here + "/My%20Photo.JPG\r\n";
    const auto copied = [](const QByteArray& list) { return readFrom({{"text/uri-list", list}}); };

    EXPECT_EQ(copied("https://files.invalid/a.png\r\n" + here + "/notes.txt\r\n" + photo),
              (ClipboardImage{"photo", "My Photo.JPG", "image/jpeg"}));
    EXPECT_FALSE(copied(here + "/gone.png\r\n" + photo));
    EXPECT_FALSE(copied(here + "/pipe.png"));
    EXPECT_FALSE(copied(QByteArray(photo).replace("file://", "file://elsewhere")));
}

} // namespace
} // namespace orv
