#pragma once

#include "Platform/Permissions.h"

#include <QMap>
#include <QTimer>

namespace orv {

/// The two permissions as their rows show them.
class PermissionsModel : public Observable {
public:
    explicit PermissionsModel(Permissions& permissions);

    [[nodiscard]] bool isGranted(Permission permission) const { return m_granted.contains(permission); }
    [[nodiscard]] qsizetype grantedCount() const { return m_granted.size(); }
    /// Why the last request came to nothing; empty when it did not.
    [[nodiscard]] QString obstacle(Permission permission) const { return m_obstacles.value(permission); }

    /// Not every desktop announces a change, so the permissions are read every second while they are on screen.
    void setWatching(bool watching);
    Task<> grant(Permission permission);

private:
    void refresh();

    Permissions& m_permissions;
    QList<Permission> m_granted;
    QMap<Permission, QString> m_obstacles;
    QTimer m_timer;
};

} // namespace orv
