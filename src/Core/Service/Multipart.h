#pragma once

#include "Core/Service/ClipboardImage.h"
#include "Core/Service/HttpBody.h"

namespace orv {

/// Builds a multipart/form-data body. The parts are sent in the order in which they are added.
///
///     Multipart().field("mode", "ui").file("file", image).body()
class Multipart {
public:
    /// The boundary is the prefix and a new UUID.
    explicit Multipart(const QByteArray& boundaryPrefix = "Orv-");

    Multipart& field(const QString& name, const QString& value);
    Multipart& file(const QString& name, const ClipboardImage& image);
    /// One part of that name for each image.
    Multipart& files(const QString& name, const QList<ClipboardImage>& images);
    /// A part that is read from disk as it is sent, under the file's own name.
    Multipart& fileAt(const QString& name, const QString& path, const QString& mimeType);

    [[nodiscard]] HttpBody body() const;

private:
    Multipart& part(const QString& name, const QByteArray& moreHeaders, const HttpBody::Piece& content);

    QByteArray m_boundary;
    QList<HttpBody::Piece> m_pieces;
};

} // namespace orv
