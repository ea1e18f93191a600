#pragma once

#include "Base/Async.h"

#include <QHash>
#include <QImage>
#include <QUuid>

#include <functional>

namespace orv {

/// One small JPEG for each entry of the history, read when it is first asked for.
class ThumbnailFolder {
public:
    explicit ThumbnailFolder(QString path);

    /// Null when there is none.
    [[nodiscard]] QImage thumbnail(const QUuid& id) const;
    /// Scales and writes in the background. A failure is logged, and the entry goes without.
    Task<> write(const QUuid& id, const QImage& image);
    /// Forgets it at once, and returns what deletes its file.
    [[nodiscard]] std::function<void()> remove(const QUuid& id);

private:
    [[nodiscard]] QString pathOf(const QUuid& id) const;

    QString m_path;
    mutable QHash<QUuid, QImage> m_cache;
};

} // namespace orv
