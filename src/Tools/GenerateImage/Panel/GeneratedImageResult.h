#pragma once

#include "Tools/GenerateImage/Choices/ImageOptions.h"
#include "Tools/GenerateImage/History/GenHistoryEntry.h"

#include <QImage>

namespace orv {

/// The finished image that the panel shows: one just made, or one from the history.
struct GeneratedImageResult {
    GenHistoryEntry entry; ///< Its `savedPath` is there only if the file was.
    QImage image;
    QByteArray fileData; ///< What `image` was decoded from; empty for a thumbnail.
    bool isReopened = false;
    std::optional<ImageCopyMode> lastCopied;

    [[nodiscard]] QString link() const { return entry.remoteURL.toString(QUrl::FullyEncoded); }
    /// Says what was copied and whether the file is on the Desktop.
    [[nodiscard]] QString status(ImageCopyMode copyMode) const;
    /// The model, the size, the allowance and the life of the link.
    [[nodiscard]] QString meta(int remaining) const;
};

} // namespace orv
