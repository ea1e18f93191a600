#pragma once

#include <QImage>

namespace orv {

// Formats are told by content, never by name. Decoding a photo takes a while: call these in the background.

bool isPNG(const QByteArray& data);

/// The picture, turned upright by its EXIF data; null when `data` holds none.
QImage decodedImage(const QByteArray& data);

/// Small enough to keep and to draw at once, yet sharp in a tile on the densest screens.
QImage thumbnailOf(const QImage& image);

/// The bytes of a file that begins like a picture. Any other file, however large, is not read and yields none.
QByteArray readImageFile(const QString& path);

/// The filter of a file dialog, for every format that can be decoded.
QString imageFileFilter();

} // namespace orv
