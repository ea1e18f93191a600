#pragma once

#include "Support/Desktop/VirtualDesktop.h"

#include <csignal>

namespace orv {

/// A real text editor of another toolkit, open on a file. It has the keyboard once it is made.
class Editor {
public:
    Editor(VirtualDesktop& desktop, const QByteArray& text);

    /// Waits until it has the keyboard again.
    void waitForFocus();
    /// Saves, and waits until the file is exactly `text`.
    [[nodiscard]] testing::AssertionResult holds(const QByteArray& text);
    /// Stops it, as a debugger or a job control would, or lets it go on.
    void stop() { m_process->signal(SIGSTOP); }
    void resume() { m_process->signal(SIGCONT); }

private:
    VirtualDesktop& m_desktop;
    QString m_path;
    Process* m_process = nullptr;
};

} // namespace orv
