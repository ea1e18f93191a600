#include "Tools/GenerateImage/Photos/ReferenceImporter.h"

#include "Core/Service/ClipboardImage.h"
#include "Tools/Shared/ImageData.h"

#include <QImageReader>

namespace orv::ReferenceImporter {
namespace {

constexpr auto fileListFormat = "text/uri-list";

Photos photoOf(const QByteArray& png, const QImage& image)
{
    return {{QUuid::createUuid(), png, thumbnailOf(image)}};
}

Photos importImage(const QImage& image)
{
    const std::optional<QByteArray> png = encodedAsPNG(image);
    return png ? photoOf(*png, image) : Photos();
}

Photos importData(const QByteArray& data)
{
    const QImage image = decodedImage(data);
    return isPNG(data) ? photoOf(data, image) : importImage(image);
}

Photos importFiles(const QStringList& paths)
{
    Photos photos;
    for (const QString& path : paths) {
        photos += importData(readImageFile(path));
        // One too many is enough to tell the user of the limit: the rest of a whole album need not be converted.
        if (std::ranges::count(photos, false, &ReferenceImage::isTooLarge) > ReferenceImage::maxCount)
            break;
    }
    return photos;
}

} // namespace

Task<Photos> fromFiles(const QStringList& paths)
{
    return inBackground([paths] { return importFiles(paths); });
}

Task<Photos> fromData(const QByteArray& data)
{
    return inBackground([data] { return importData(data); });
}

Task<Photos> fromFile(const QString& path, const QImage& fallback)
{
    return inBackground([path, fallback] {
        const Photos photos = importFiles({path});
        return photos.isEmpty() ? importImage(fallback) : photos;
    });
}

QStringList usableFormats(const QStringList& offered)
{
    QStringList usable;
    if (offered.contains(fileListFormat))
        usable.append(fileListFormat);

    const QList<QByteArray> imageFormats =
        QList<QByteArray>{"image/png", "image/tiff", "image/jpeg"} + QImageReader::supportedMimeTypes();
    const auto best = std::ranges::find_if(imageFormats, [&](const auto& format) { return offered.contains(format); });
    if (best != imageFormats.end())
        usable.append(*best);
    return usable;
}

Task<Photos> fromContent(const Clipboard::Content& content)
{
    return inBackground([content] {
        for (const QString& format : usableFormats(content.keys())) {
            const QByteArray bytes = content.value(format);
            Photos photos = format == fileListFormat ? importFiles(localPathsIn(bytes)) : importData(bytes);
            if (!photos.isEmpty())
                return photos;
        }
        return Photos();
    });
}

Task<Photos> fromClipboard(Clipboard& clipboard)
{
    const Result<QStringList> offered = co_await clipboard.formats();
    const QStringList formats = offered ? usableFormats(*offered) : QStringList();
    if (formats.isEmpty())
        co_return Photos();
    Clipboard::Content content;
    for (const QString& format : formats) {
        const Result<std::optional<QByteArray>> bytes = co_await clipboard.read(format);
        content.insert(format, bytes && *bytes ? **bytes : QByteArray());
    }
    co_return co_await fromContent(content);
}

} // namespace orv::ReferenceImporter
