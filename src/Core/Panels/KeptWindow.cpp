#include "Core/Panels/KeptWindow.h"

#include <QScreen>

namespace orv {

KeptWindow::KeptWindow(Options options)
    : m_options(std::move(options))
{
}

void KeptWindow::show()
{
    if (!m_window) {
        m_window = std::make_unique<GlassWindow>(m_options.title, m_options.content());
        m_window->resize(m_options.size);
        if (m_options.minimumSize)
            m_window->setMinimumSize(*m_options.minimumSize);
        else
            m_window->setFixedSize(m_options.size);

        const QRect room = activeScreen().availableGeometry();
        const QPoint centred = aligned(m_options.size, room, Qt::AlignCenter).topLeft();
        m_window->move(std::max(centred.x(), room.left()), std::max(centred.y(), room.top()));
    }
    m_window->present();
}

void KeptWindow::hide()
{
    if (m_window)
        m_window->hide();
}

} // namespace orv
