#pragma once

#include "Base/Result.h"

#include <QObject>

namespace orv {

/// A folder below the system's temporary one that only this user can enter. It goes with this object, or
/// when Orv quits.
class TemporaryFolder : public QObject {
public:
    /// Picks the name: `prefix` and a new UUID.
    explicit TemporaryFolder(const QString& prefix);
    ~TemporaryFolder() override;

    Result<> create();

    [[nodiscard]] QString filePath(const QString& name) const { return m_path + '/' + name; }

private:
    void remove();

    QString m_path;
    bool m_isOurs = false;
};

} // namespace orv
