#pragma once

#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// IBus on the test's desktop, with its panel and Intelligent Pinyin, serving X11 windows over XIM and Qt's and GTK's
/// through their modules. Its engine is one for every window. Make it before the programs that are to use it: it puts
/// its variables into the desktop's environment.
class IBus {
public:
    /// Who starts the daemon.
    enum class Start {
        ByTest,
        /// GNOME Shell, which drives the engine from the user's input sources and serves native windows itself.
        ByDesktop,
        /// KWin, as its virtual keyboard (`chooseAsKWinsVirtualKeyboard`): it hands IBus the keys of native windows
        /// through their text input, and the toolkits are left without IBus's modules.
        ByKWin,
    };

    explicit IBus(VirtualDesktop& desktop, Start start = Start::ByTest);

    /// Writes the settings with which KWin, started afterwards, starts IBus as its virtual keyboard, as System Settings
    /// does when the user picks it. Debian 13's IBus brings the entry that System Settings offers; Debian 12's has only
    /// the program (`ibus-wayland`, a package of its own), which needs the daemon running, and the user's own entry
    /// starts both. Then make IBus `Start::ByKWin`.
    static void chooseAsKWinsVirtualKeyboard(VirtualDesktop& desktop);
    /// Whether IBus can be KWin's virtual keyboard here.
    [[nodiscard]] static bool servesKWin();

    /// Whether IBus, its panel, Intelligent Pinyin and Qt's module for IBus are installed.
    [[nodiscard]] static bool isInstalled();
    /// GTK's module for IBus, which native GTK windows need on sway.
    [[nodiscard]] static QString gtkModule();

    /// Switches every window to that engine, and waits until IBus has it. IBus's command line gives Xwayland the layout
    /// of a layout's engine, which GNOME Shell would not: its tests leave the engine to the shell.
    void switchTo(const QString& engine);
    [[nodiscard]] QString engine();
    /// Waits until IBus has that engine.
    [[nodiscard]] testing::AssertionResult gives(const QString& engine);
    /// The X keyboard's layouts, as in "us" or "de"; the panel sets them at each switch to a layout's engine.
    [[nodiscard]] QString layout();

private:
    /// What the command line says; nothing where it fails, as it does while no engine was ever chosen.
    [[nodiscard]] QString ask(const QStringList& arguments) const;

    VirtualDesktop& m_desktop;
};

} // namespace orv
