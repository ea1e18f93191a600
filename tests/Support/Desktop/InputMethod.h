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
    /// Waits until fcitx5 serves the window: Qt's module asks it for an input context over the bus only once the window
    /// has the focus, and passes keys through uncomposed until the answer is in. Someone who has just seen the window
    /// appear never types that fast; a test does. Each window of Orv's is to be waited for as it first takes the focus.
    void waitForInputContext(const XWindow& window);

    /// Where the candidate window is while it shows.
    [[nodiscard]] std::optional<QRect> candidates() const;
    /// Waits until the candidate window shows, and returns where.
    QRect waitForCandidates() const; // NOLINT(modernize-use-nodiscard): a test may only wait.
    /// Switches Pinyin off, or on again, with the input method's own key.
    void toggle() { m_desktop.press("ctrl+space"); }

private:
    /// Orv's input contexts that fcitx5 knows and Orv can use, by their ids.
    [[nodiscard]] QStringList contexts() const;

    VirtualDesktop& m_desktop;
    QHash<quint32, QString> m_contextOfWindow;
};

} // namespace orv
