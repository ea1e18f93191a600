#pragma once

#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// A real text editor of another toolkit, open on a file. It has the keyboard once it is made.
class Editor {
public:
    Editor(VirtualDesktop& desktop, const QByteArray& text);

    /// Waits until it has the keyboard again.
    void waitForFocus();
    /// Saves, and waits until the file is exactly `text`.
    [[nodiscard]] testing::AssertionResult holds(const QByteArray& text);

private:
    VirtualDesktop& m_desktop;
    QString m_path;
    pid_t m_process = 0;
};

} // namespace orv
