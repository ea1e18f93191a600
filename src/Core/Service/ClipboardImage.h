#pragma once

#include "Platform/Clipboard.h"

#include <QImage>

namespace orv {

/// Bytes to upload, wherever they came from, with the name and the type to send them under.
struct ClipboardImage {
    QByteArray data;
    QString filename;
    QString mimeType;

    static ClipboardImage png(QByteArray data, QString filename);
    /// PNGs named "<stem>-1.png", "<stem>-2.png" and so on.
    static QList<ClipboardImage> numberedPNGs(const QList<QByteArray>& images, const QString& stem);

    bool operator==(const ClipboardImage&) const = default;
};

namespace ClipboardImages {

/// The copied image: PNG or JPEG data as it is, TIFF data as a PNG, or else the first copied local image file. Fails
/// when the clipboard's owner does not answer, which is not the same as having no image.
Task<Result<std::optional<ClipboardImage>>> read(Clipboard& clipboard);

} // namespace ClipboardImages

/// Nothing for a null image. It takes a while for a large one: call it in the background.
std::optional<QByteArray> encodedAsPNG(const QImage& image);

/// By the extension alone; "application/octet-stream" for an unknown one.
QString mimeTypeOfFileName(const QString& name);

/// The paths of the local files in a "text/uri-list"; web links and other computers' files are left out.
QStringList localPathsIn(const QByteArray& uriList);

} // namespace orv
