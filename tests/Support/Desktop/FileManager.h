#pragma once

#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// Another program, in the screen's top left corner, out of which files are really dragged.
class FileManager {
public:
    /// `items` are absolute paths, or addresses; "--text=WORDS" drags words instead, and with "--freeze" the program
    /// hangs when the target asks for what it drags. Its window takes the keyboard, as a real one's would.
    FileManager(VirtualDesktop& desktop, const QStringList& items);

    /// Picks the items up and holds them over `target`.
    void dragTo(QPoint target);
    /// Waits until the window under the pointer wants them, and lets go. The drop must be taken as a copy.
    void drop();
    /// Like `drop`, for a program that hangs: returns once the target has asked for the data.
    void dropAndFreeze();
    /// Lets it go on after `dropAndFreeze`, and waits until it has heard how the drop ended.
    [[nodiscard]] QByteArray thaw();
    /// Lets go at once, and tells whether the drop was turned down.
    [[nodiscard]] bool dropIsRefused();

    void dropOn(QPoint target)
    {
        dragTo(target);
        drop();
    }

private:
    void waitForWelcome();
    QByteArray letGo();

    VirtualDesktop& m_desktop;
    QString m_title;
    Process m_process;
    QPoint m_target;
    qsizetype m_outputBeforeDrag = 0;
};

} // namespace orv
