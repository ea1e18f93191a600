#pragma once

#include "Base/Async.h"

#include <QCache>
#include <QImage>
#include <QUuid>

#include <functional>

namespace orv {

/// One small JPEG for each entry of the history, read when it is first asked for. The pictures read last are kept.
class ThumbnailFolder {
public:
    /// Kilobytes of decoded pictures kept: more rows than a history list shows at once.
    static constexpr qsizetype cacheLimit = 4 * 1024;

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
    mutable QCache<QUuid, QImage> m_cache{cacheLimit};
};

} // namespace orv
