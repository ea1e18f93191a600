#include "Core/Service/Multipart.h"

#include "Core/Text/Strings.h"

#include <QFileInfo>

namespace orv {
namespace {

/// As browsers write them, so that no name can end its own header.
QByteArray escaped(const QString& text)
{
    return text.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
}

QByteArray fileHeaders(const QString& filename, const QString& mimeType)
{
    return "; filename=\"" + escaped(filename) + "\"\r\nContent-Type: " + escaped(mimeType);
}

} // namespace

Multipart::Multipart(const QByteArray& boundaryPrefix)
    : m_boundary(boundaryPrefix + newUuidText().toLatin1())
{
}

Multipart& Multipart::field(const QString& name, const QString& value)
{
    return part(name, {}, value.toUtf8());
}

Multipart& Multipart::file(const QString& name, const ClipboardImage& image)
{
    return part(name, fileHeaders(image.filename, image.mimeType), image.data);
}

Multipart& Multipart::files(const QString& name, const QList<ClipboardImage>& images)
{
    for (const ClipboardImage& image : images)
        file(name, image);
    return *this;
}

Multipart& Multipart::fileAt(const QString& name, const QString& path, const QString& mimeType)
{
    return part(name, fileHeaders(QFileInfo(path).fileName(), mimeType), HttpBody::File{path});
}

Multipart& Multipart::part(const QString& name, const QByteArray& moreHeaders, const HttpBody::Piece& content)
{
    const QByteArray head = "--" + m_boundary + "\r\nContent-Disposition: form-data; name=\"" + escaped(name) + '"'
        + moreHeaders + "\r\n\r\n";
    m_pieces << head << content << QByteArray("\r\n");
    return *this;
}

HttpBody Multipart::body() const
{
    HttpBody body{"multipart/form-data; boundary=" + m_boundary, m_pieces};
    body.pieces << "--" + m_boundary + "--\r\n";
    return body;
}

} // namespace orv
