#pragma once

#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// IBus on the test's desktop, with its panel and Intelligent Pinyin, serving X11 windows over XIM and Qt's through its
/// module. Its engine is one for every window. Make it before the programs that are to use it: it puts its variables
/// into the desktop's environment.
class IBus {
public:
    explicit IBus(VirtualDesktop& desktop);

    /// Whether IBus, its panel, Intelligent Pinyin and Qt's module for IBus are installed.
    [[nodiscard]] static bool isInstalled();

    /// Switches every window to that engine, and waits until IBus has it.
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
