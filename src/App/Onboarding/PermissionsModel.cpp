#include "App/Onboarding/PermissionsModel.h"

namespace orv {

PermissionsModel::PermissionsModel(Permissions& permissions)
    : m_permissions(permissions)
{
    connect(&m_timer, &QTimer::timeout, this, &PermissionsModel::refresh);
    connect(&permissions, &Observable::changed, this, &PermissionsModel::refresh);
    refresh();
}

void PermissionsModel::setWatching(bool watching)
{
    if (!watching) {
        m_timer.stop();
        return;
    }
    refresh();
    m_timer.start(1s);
}

Task<> PermissionsModel::grant(Permission permission)
{
    m_obstacles.remove(permission);
    const QPointer alive(this);
    const Result<> outcome = co_await m_permissions.request(permission);
    if (!alive)
        co_return;
    if (!outcome && !outcome.error().isCancellation())
        m_obstacles.insert(permission, outcome.error().message);
    refresh();
    Q_EMIT changed();
}

void PermissionsModel::refresh()
{
    QList<Permission> granted;
    for (const Permission permission : {Permission::Accessibility, Permission::ScreenRecording}) {
        if (m_permissions.isGranted(permission)) {
            granted.append(permission);
            m_obstacles.remove(permission);
        }
    }
    publish(m_granted, granted);
}

} // namespace orv
