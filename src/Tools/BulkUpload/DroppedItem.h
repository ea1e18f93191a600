#pragma once

#include "Base/LatestRequest.h"

#include <QString>

#include <optional>

namespace orv {

/// A file or folder in File Drop's list, as it was when last looked at. A link counts as what it points to.
struct DroppedItem {
    enum class Kind { File, Folder, Other };

    QString path;
    Kind kind = Kind::Other;
    std::optional<qint64> bytes; ///< Of a folder: unknown until it has been measured.

    /// One quick look.
    static DroppedItem at(const QString& path);
    /// Also sums up a folder's files, hidden ones included. It blocks: run it in the background.
    static DroppedItem measured(const QString& path, const Run& run);

    [[nodiscard]] QString name() const { return path.section('/', -1); }
    bool operator==(const DroppedItem&) const = default;
};

} // namespace orv
