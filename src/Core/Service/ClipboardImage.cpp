#include "Core/Service/ClipboardImage.h"

#include "Core/Storage/Files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSysInfo>
#include <QUrl>

namespace orv {
namespace {

using Found = std::optional<ClipboardImage>;

Found fromPNG(const QByteArray& bytes)
{
    return ClipboardImage::png(bytes, "clipboard.png");
}

Found fromJPEG(const QByteArray& bytes)
{
    return ClipboardImage{bytes, "clipboard.jpg", "image/jpeg"};
}

Found fromTIFF(const QByteArray& bytes)
{
    const std::optional<QByteArray> png = encodedAsPNG(QImage::fromData(bytes, "tiff"));
    return png ? fromPNG(*png) : std::nullopt;
}

Found fromFiles(const QByteArray& uriList)
{
    for (const QString& path : localPathsIn(uriList)) {
        const QString name = QFileInfo(path).fileName();
        const QString type = mimeTypeOfFileName(name);
        if (!type.startsWith("image/"))
            continue;
        const Result<QByteArray> bytes = readRegularFile(path);
        return bytes ? Found({*bytes, name, type}) : std::nullopt;
    }
    return std::nullopt;
}

struct Source {
    const char* format;
    Found (*convert)(const QByteArray&);
};

constexpr Source sources[] = {
    {"image/png", fromPNG},
    {"image/jpeg", fromJPEG},
    {"image/tiff", fromTIFF},
    {"text/uri-list", fromFiles},
};

} // namespace

ClipboardImage ClipboardImage::png(QByteArray data, QString filename)
{
    return {std::move(data), std::move(filename), "image/png"};
}

QList<ClipboardImage> ClipboardImage::numberedPNGs(const QList<QByteArray>& images, const QString& stem)
{
    QList<ClipboardImage> numbered;
    for (const QByteArray& data : images)
        numbered.append(png(data, QString("%1-%2.png").arg(stem).arg(numbered.size() + 1)));
    return numbered;
}

Task<Result<std::optional<ClipboardImage>>> ClipboardImages::read(Clipboard& clipboard)
{
    const Result<QStringList> offered = co_await clipboard.formats();
    if (!offered)
        co_return offered.error();
    for (const Source& source : sources) {
        if (!offered->contains(source.format))
            continue;
        const Result<std::optional<QByteArray>> bytes = co_await clipboard.read(source.format);
        if (!bytes)
            co_return bytes.error();
        if (!*bytes || (*bytes)->isEmpty())
            continue;
        const auto convert = [source, data = **bytes] { return source.convert(data); };
        if (Found image = co_await inBackground(convert))
            co_return image;
    }
    co_return Found();
}

std::optional<QByteArray> encodedAsPNG(const QImage& image)
{
    QBuffer buffer;
    return image.save(&buffer, "png") ? std::optional(buffer.data()) : std::nullopt;
}

QString mimeTypeOfFileName(const QString& name)
{
    return QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension).name();
}

QStringList localPathsIn(const QByteArray& uriList)
{
    QStringList paths;
    for (const QByteArray& line : uriList.split('\n')) {
        const QUrl url = QUrl::fromEncoded(line.trimmed());
        const QString host = url.host();
        const bool isHere = host.isEmpty() || host == "localhost" || host == QSysInfo::machineHostName().toLower();
        if (const QString path = url.path(); url.isLocalFile() && isHere && path.startsWith('/'))
            paths.append(path);
    }
    return paths;
}

} // namespace orv
