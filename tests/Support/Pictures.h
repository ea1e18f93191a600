#pragma once

#include <QBuffer>
#include <QImage>

namespace orv {

inline QImage plainImage(QSize size, const QColor& color = Qt::red)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

/// The bytes of an image file.
inline QByteArray encoded(const QImage& image, const char* format = "png")
{
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

} // namespace orv
