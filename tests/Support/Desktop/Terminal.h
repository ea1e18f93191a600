#pragma once

#include "Support/Desktop/VirtualDesktop.h"

#include <csignal>

namespace orv {

/// A real xterm. It has the keyboard once it is made.
class Terminal {
public:
    /// Records what is typed into it, byte for byte and at once. Return arrives as "\n", Ctrl+C as "\x03".
    explicit Terminal(VirtualDesktop& desktop);
    /// Runs a shell script in it instead.
    Terminal(VirtualDesktop& desktop, const QString& script);

    [[nodiscard]] const QString& title() const { return m_title; }
    void focus() { m_desktop.focusWindow(m_title); }
    /// Waits until it has the keyboard again.
    void waitForFocus() { m_desktop.waitForWindow(m_title); }

    /// Stops the terminal itself, not what runs in it, as a debugger would; or lets it go on.
    void stop() { m_process->signal(SIGSTOP); }
    void resume() { m_process->signal(SIGCONT); }

    [[nodiscard]] QString received() const;
    /// Waits until everything received so far is exactly `text`.
    [[nodiscard]] testing::AssertionResult receives(const QString& text) const;

private:
    VirtualDesktop& m_desktop;
    QString m_title;
    QString m_record;
    std::optional<Process> m_process;
};

} // namespace orv
