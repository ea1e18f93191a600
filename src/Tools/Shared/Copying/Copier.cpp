#include "Tools/Shared/Copying/Copier.h"

namespace orv {

Copier::Copier(Clipboard& clipboard)
    : m_clipboard(clipboard)
{
    m_expiry.setInterval(1500ms);
    connect(&m_expiry, &QTimer::timeout, this, &Copier::reset);
}

void Copier::copy(const QString& text)
{
    m_clipboard.writeText(text);
    m_expiry.start();
    publish(m_copied, true);
}

void Copier::reset()
{
    m_expiry.stop();
    publish(m_copied, false);
}

} // namespace orv
