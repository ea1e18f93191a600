#pragma once

#include <QImage>
#include <QUuid>

#include <optional>

namespace orv {

/// An image that goes with a question.
struct AskAttachment {
    QUuid id = QUuid::createUuid();
    QByteArray png;
    QImage thumbnail;

    /// A PNG is kept byte for byte and any other image is converted; nothing when the bytes are no image. It takes a
    /// while for a large one: call it in the background.
    static std::optional<AskAttachment> from(const QByteArray& bytes);

    bool operator==(const AskAttachment&) const = default;
};

} // namespace orv
