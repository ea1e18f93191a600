#pragma once

#include <QString>

namespace orv {

/// The random name of this installation in usage events.
class InstallIdentity {
public:
    explicit InstallIdentity(QString path);

    /// The first call reads the file, or writes a new identifier to it.
    const QString& id();

private:
    QString m_path;
    QString m_id;
};

} // namespace orv
