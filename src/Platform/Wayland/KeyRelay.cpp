#include "Platform/Wayland/KeyRelay.h"

#include <QKeyEvent>

namespace orv {

KeyRelay::KeyRelay(QWindow& target)
    : m_target(&target)
{
    QSurfaceFormat translucent;
    translucent.setAlphaBufferSize(8);
    setFormat(translucent);
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setGeometry(QRect(target.position(), QSize(1, 1)));
    setMaximumSize(size());
    setMinimumSize(size());

    connect(&target, &QWindow::visibleChanged, this, &QObject::deleteLater);
    connect(&target, &QObject::destroyed, this, &QObject::deleteLater);
}

void KeyRelay::keyPressEvent(QKeyEvent* event)
{
    if (m_target)
        QCoreApplication::sendEvent(m_target, event);
}

} // namespace orv
