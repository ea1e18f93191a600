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
        /// Each window with an engine of its own, the layout at first; xterm takes part through XIM, and native Wayland
        /// windows through the compositor.
        PerWindow,
    };

    explicit InputMethod(VirtualDesktop& desktop, Use use = Use::Everywhere);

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

    /// Waits until the window of `program` has the focus in fcitx5, and gives it that engine.
    void switchTo(const QString& program, const QString& engine);
    /// The engine of the window that has the focus in fcitx5.
    [[nodiscard]] QString engine();
    /// Waits until the window of `program` has the focus in fcitx5 with that engine.
    [[nodiscard]] testing::AssertionResult gives(const QString& program, const QString& engine);

private:
    [[nodiscard]] QString call(const QString& method, const QVariantList& arguments = {});
    [[nodiscard]] bool isFocused(const QString& program);
    /// Orv's input contexts that fcitx5 knows and Orv can use, by their ids.
    [[nodiscard]] QStringList contexts() const;

    VirtualDesktop& m_desktop;
    QHash<quint32, QString> m_contextOfWindow;
};

} // namespace orv
