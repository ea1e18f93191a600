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
        /// As `PerWindow`, with fcitx5 chosen as KWin's virtual keyboard (`chooseAsKWinsVirtualKeyboard`): KWin starts
        /// it and hands it the keys of native windows through their text input, and the toolkits are left without
        /// fcitx5's modules, as fcitx5 advises there.
        ByKWin,
    };

    explicit InputMethod(VirtualDesktop& desktop, Use use = Use::Everywhere);

    /// Writes the settings of fcitx5 and KWin with which KWin, started afterwards, starts fcitx5 as its virtual
    /// keyboard, as System Settings does when the user picks it. Then make the input method `Use::ByKWin`.
    static void chooseAsKWinsVirtualKeyboard(VirtualDesktop& desktop);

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
    /// Waits until the window of `program` has let go of the focus in fcitx5. On sway, fcitx5 holds the keyboard while
    /// a native window that it serves has the focus, and lets go only once that window has told the compositor that it
    /// lost it: keys pressed in between go to fcitx5 and are lost.
    void waitForRelease(const QString& program);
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
