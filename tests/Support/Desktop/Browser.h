#pragma once

#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// Chromium on a page whose one text area holds `text`, with the cursor at its start. The page shows in its title what
/// the text area holds and whether it has the keyboard, and Chromium tells the title on loopback. It has the keyboard
/// once it is made.
class Browser {
public:
    enum class Platform { X11, Wayland };

    Browser(VirtualDesktop& desktop, Platform platform, const QString& text = {});

    /// Waits until the text area has the keyboard again.
    void waitForFocus();
    /// What the text area holds now.
    [[nodiscard]] QString text();
    /// Waits until the text area holds exactly `text`.
    [[nodiscard]] testing::AssertionResult holds(const QString& text);

private:
    struct Page {
        bool hasFocus = false;
        QString text;
    };
    [[nodiscard]] std::optional<Page> page();

    VirtualDesktop& m_desktop;
    QString m_profile;
};

} // namespace orv
