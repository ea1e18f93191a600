#pragma once

#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// fcitx5 on the test's desktop, with Pinyin switched on for every window, as someone who writes Chinese has it all
/// day. Programs started after it, Orv among them, talk to it through Qt's fcitx module.
class InputMethod {
public:
    explicit InputMethod(VirtualDesktop& desktop);

    /// Whether fcitx5, its Pinyin engine and Qt's module for it are installed.
    [[nodiscard]] static bool isInstalled();

    /// Where the candidate window is while it shows.
    [[nodiscard]] std::optional<QRect> candidates() const;
    /// Waits until the candidate window shows, and returns where.
    QRect waitForCandidates() const; // NOLINT(modernize-use-nodiscard): a test may only wait.
    /// Switches Pinyin off, or on again, with the input method's own key.
    void toggle() { m_desktop.press("ctrl+space"); }

private:
    VirtualDesktop& m_desktop;
};

} // namespace orv
