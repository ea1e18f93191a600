#pragma once

#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// fcitx5 on the test's desktop, with Pinyin after the US layout. Make it before the programs that are to use it: it
/// puts its variables into the desktop's environment.
class InputMethod {
public:
    /// How the user has it.
    enum class Use {
        /// Pinyin switched on for every window at once, as someone who writes Chinese has it all day. Qt's module is
        /// the only way in, so the test's xterms are left alone.
        Everywhere,
        /// Each window with an engine of its own, the layout at first; xterm takes part through XIM.
        PerWindow,
    };

    explicit InputMethod(VirtualDesktop& desktop, Use use = Use::Everywhere);

    /// Whether fcitx5, its Pinyin engine and Qt's module for it are installed.
    [[nodiscard]] static bool isInstalled();

    /// Where the candidate window is while it shows.
    [[nodiscard]] std::optional<QRect> candidates() const;
    /// Waits until the candidate window shows, and returns where.
    QRect waitForCandidates() const; // NOLINT(modernize-use-nodiscard): a test may only wait.
    /// Switches Pinyin off, or on again, with the input method's own key.
    void toggle() { m_desktop.press("ctrl+space"); }

    /// Waits until the window of `program` has the focus in fcitx5, and gives it that engine.
    void switchTo(const QString& program, const QString& engine);
    /// The engine of the window that has the focus in fcitx5.
    [[nodiscard]] QString engine();
    /// Waits until the window of `program` has the focus in fcitx5 with that engine.
    [[nodiscard]] testing::AssertionResult gives(const QString& program, const QString& engine);

private:
    [[nodiscard]] QString call(const QString& method, const QVariantList& arguments = {});
    [[nodiscard]] bool isFocused(const QString& program);

    VirtualDesktop& m_desktop;
};

} // namespace orv
