#include "Tools/GenerateImage/History/ThumbnailFolder.h"

#include "Base/Log.h"
#include "Core/Storage/Files.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

namespace orv {
namespace {

constexpr int maxWidth = 320;
constexpr int jpegQuality = 80;

/// A JPEG has no transparency: left to the encoder, clear pixels come out black.
QImage flattenedOnWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(flat.rect(), image);
    return flat;
}

void writeThumbnail(const QString& path, const QImage& image)
{
    if (image.isNull())
        return;
    const QSize bounds(std::min(image.width(), maxWidth), image.height());
    const QImage small = image.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QBuffer jpeg;
    if (!flattenedOnWhite(small).save(&jpeg, "JPEG", jpegQuality))
        return;
    if (const Result<> written = writeAtomically(path, jpeg.data()); !written)
        logLine("GenerateImageHistory thumbnail write failed: " + written.error().message);
}

} // namespace

ThumbnailFolder::ThumbnailFolder(QString path)
    : m_path(std::move(path))
{
}

QImage ThumbnailFolder::thumbnail(const QUuid& id) const
{
    if (const QImage* cached = m_cache.object(id))
        return *cached;
    const Result<QByteArray> jpeg = readRegularFile(pathOf(id));
    QImage image = jpeg ? QImage::fromData(*jpeg) : QImage();
    if (!image.isNull())
        m_cache.insert(id, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

Task<> ThumbnailFolder::write(const QUuid& id, const QImage& image)
{
    return inBackground([path = pathOf(id), image] { writeThumbnail(path, image); });
}

std::function<void()> ThumbnailFolder::remove(const QUuid& id)
{
    m_cache.remove(id);
    return [path = pathOf(id)] { QFile::remove(path); };
}

QString ThumbnailFolder::pathOf(const QUuid& id) const
{
    return m_path + '/' + id.toString(QUuid::WithoutBraces).toUpper() + ".jpg";
}

} // namespace orv
