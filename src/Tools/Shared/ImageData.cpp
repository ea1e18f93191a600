#include "Tools/Shared/ImageData.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace orv {

bool isPNG(const QByteArray& data)
{
    return data.startsWith("\x89PNG");
}

QImage decodedImage(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage thumbnailOf(const QImage& image)
{
    constexpr int side = 132;
    // In the format that every painter draws as it is: a 1-bit image, say, scales dithered and brushes as a stipple.
    QImage drawable =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (std::min(image.width(), image.height()) <= side)
        return drawable;
    return drawable.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

QByteArray readImageFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    const bool isPicture = isPNG(file.peek(4)) || !QImageReader::imageFormat(&file).isEmpty();
    return isPicture && file.seek(0) ? file.readAll() : QByteArray();
}

QString imageFileFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << "*." + format << "*." + format.toUpper();
    return "Images (" + patterns.join(' ') + ')';
}

} // namespace orv
