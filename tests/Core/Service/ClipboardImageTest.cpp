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
    const Result<std::optional<ClipboardImage>> image = await(ClipboardImages::read(clipboard));
    EXPECT_TRUE(image) << image.error().message.toStdString();
    return image ? *image : std::nullopt;
}

/// Its owner lists what it holds, then falls silent at the format named `silentAt`; with none named, before the list.
struct SilentClipboard : FakeClipboard {
    std::optional<QString> silentAt;

    Task<Result<QStringList>> formats() override
    {
        if (!silentAt)
            co_return unanswered();
        co_return content.keys();
    }
    Task<Result<std::optional<QByteArray>>> read(QString format) override
    {
        if (format == silentAt)
            co_return unanswered();
        co_return content.contains(format) ? std::optional(content.value(format)) : std::nullopt;
    }
};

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

TEST(ClipboardImages, AnOwnerThatFallsSilentIsToldApartFromOneWithoutAnImage)
{
    const struct {
        const char* name;
        std::optional<QString> silentAt;
    } cases[] = {{"before listing its formats", std::nullopt}, {"at the image", "image/png"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        SilentClipboard clipboard;
        clipboard.content = {{"image/png", "p"}, {"text/plain", "words"}};
        clipboard.silentAt = test.silentAt;
        const Result<std::optional<ClipboardImage>> image = await(ClipboardImages::read(clipboard));
        ASSERT_FALSE(image);
        EXPECT_EQ(image.error(), Clipboard::unanswered());
    }

    // A silent format after the image is never asked for.
    SilentClipboard clipboard;
    clipboard.content = {{"image/png", "p"}, {"text/uri-list", "file:///a.png"}};
    clipboard.silentAt = "text/uri-list";
    const Result<std::optional<ClipboardImage>> image = await(ClipboardImages::read(clipboard));
    ASSERT_TRUE(image);
    EXPECT_EQ(*image, (ClipboardImage{"p", "clipboard.png", "image/png"}));
}

} // namespace
} // namespace orv
