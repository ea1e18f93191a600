#pragma once

#include "Base/Result.h"

#include <QStringList>

namespace orv {

/// A hidden place in which a folder is built, so that it appears whole or not at all.
/// Whatever is still there when this object ends is removed. It may be made and ended on any thread.
class StagingFolder {
public:
    /// Picks a free path inside `parent`. It creates nothing.
    explicit StagingFolder(const QString& parent);
    ~StagingFolder();
    Q_DISABLE_COPY_MOVE(StagingFolder)

    [[nodiscard]] const QString& path() const { return m_path; }

    /// Moves the folder to a path inside the same parent. It fails when anything is there.
    Result<> moveTo(const QString& destination) const;

    /// Those that a process left in `parent` when it was killed. The ones that this process is using are not among
    /// them.
    static QStringList leftIn(const QString& parent);

    /// Removes those.
    static void clearUp(const QString& parent);

private:
    QString m_path;
};

} // namespace orv
