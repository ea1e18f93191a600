#pragma once

#include <QImage>
#include <QUuid>

namespace orv {

/// One photo to edit.
struct ReferenceImage {
    static constexpr qsizetype maxCount = 10;
    static constexpr qsizetype maxBytes = 8 * 1024 * 1024;

    QUuid id;
    QByteArray pngData; ///< Uploaded byte for byte.
    QImage thumbnail; ///< Null when the data does not decode.

    [[nodiscard]] bool isTooLarge() const { return pngData.size() > maxBytes; }
    bool operator==(const ReferenceImage& other) const { return id == other.id; }
};

} // namespace orv
