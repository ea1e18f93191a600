#include "Tools/Shared/Copying/Copier.h"

#include <QTimer>

namespace orv {

Copier::Copier(Clipboard& clipboard)
    : m_clipboard(clipboard)
{
}

void Copier::copy(const QString& text)
{
    m_clipboard.writeText(text);
    publish(m_copied, true);
    QTimer::singleShot(moment, this, [this, resets = m_resets] {
        if (resets == m_resets)
            publish(m_copied, false);
    });
}

void Copier::reset()
{
    ++m_resets;
    publish(m_copied, false);
}

} // namespace orv
