#pragma once

#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// Another program, in the screen's top left corner, out of which files are really dragged.
class FileManager {
public:
    /// `items` are absolute paths, or addresses. Its window takes the keyboard, as a real one's would.
    FileManager(VirtualDesktop& desktop, const QStringList& items);

    /// Picks the items up and holds them over `target`.
    void dragTo(QPoint target);
    /// Waits until the window under the pointer wants them, and lets go. The drop must be taken as a copy.
    void drop();
    /// Lets go at once, and tells whether the drop was turned down.
    [[nodiscard]] bool dropIsRefused();

    void dropOn(QPoint target)
    {
        dragTo(target);
        drop();
    }

private:
    QByteArray letGo();

    VirtualDesktop& m_desktop;
    QString m_title;
    Process m_process;
    QPoint m_target;
    qsizetype m_outputBeforeDrag = 0;
};

} // namespace orv
