#pragma once

#include "Platform/Clipboard.h"
#include "Tools/GenerateImage/Photos/ReferenceImage.h"

/// Makes reference photos of whatever pictures the user brings, on a pool thread. A PNG stays as it is; any other
/// picture is turned upright and encoded as one. What is no picture is left out.
namespace orv::ReferenceImporter {

using Photos = QList<ReferenceImage>;

/// In the order of `paths`.
Task<Photos> fromFiles(const QStringList& paths);
Task<Photos> fromData(const QByteArray& data);
/// The file, or `fallback` when that holds no picture.
Task<Photos> fromFile(const QString& path, const QImage& fallback);

/// Of the formats that a clipboard or a drag offers, those that may hold pictures: files first, then the best image.
QStringList usableFormats(const QStringList& offered);
/// The local files that `content` lists, or else its image. A web link is never fetched.
Task<Photos> fromContent(const Clipboard::Content& content);
Task<Photos> fromClipboard(Clipboard& clipboard);

} // namespace orv::ReferenceImporter
