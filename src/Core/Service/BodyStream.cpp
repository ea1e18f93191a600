#include "Core/Service/BodyStream.h"

#include <QBuffer>
#include <QFileInfo>

namespace orv {
namespace {

using OpenedDevice = Result<std::unique_ptr<QIODevice>>;

OpenedDevice opened(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return {std::move(buffer)};
}

OpenedDevice opened(const HttpBody::File& piece)
{
    const QFileInfo info(piece.path);
    if (info.exists() && !info.isFile())
        return Error{QString("“%1” is not a regular file.").arg(info.fileName())};

    auto file = std::make_unique<QFile>(piece.path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Error{QString("“%1” couldn't be read: %2").arg(info.fileName(), file->errorString())};
    return {std::move(file)};
}

} // namespace

Result<std::unique_ptr<BodyStream>> BodyStream::from(const HttpBody& body)
{
    auto stream = std::make_unique<BodyStream>();
    for (const HttpBody::Piece& piece : body.pieces) {
        OpenedDevice device = std::visit([](const auto& source) { return opened(source); }, piece);
        if (!device)
            return device.error();
        stream->append(*std::move(device));
    }
    stream->open(ReadOnly | Unbuffered);
    return stream;
}

void BodyStream::append(std::unique_ptr<QIODevice> device)
{
    const qint64 start = m_size;
    m_size += device->size();
    m_sources.push_back({std::move(device), start, m_size});
}

qint64 BodyStream::readData(char* data, qint64 capacity)
{
    const auto source = std::ranges::upper_bound(m_sources, pos(), {}, &Source::end);
    if (source == m_sources.end() || capacity == 0)
        return 0;

    QIODevice& device = *source->device;
    const qint64 offset = pos() - source->start;
    const bool isThere = device.pos() == offset || device.seek(offset);
    const qint64 count = isThere ? device.read(data, std::min(capacity, source->end - pos())) : -1;
    if (count > 0)
        return count;
    if (onFailure)
        onFailure(Error{"The file changed or became unreadable while it was being sent."});
    return -1;
}

} // namespace orv
