#include "Platform/PressBinding.h"

#include <QStringList>

namespace orv {

QString howToBindPress(const QString& currentDesktop)
{
    const QStringList names = currentDesktop.toLower().split(':');
    const auto is = [&](const char* name) { return names.contains(name); };
    QString how;
    if (is("sway")) {
        how = "Add lines such as this one to sway's config, then reload it: "
              "bindsym --no-repeat Ctrl+Alt+space exec orv --press launcher";
    } else if (is("labwc")) {
        how = "Add keybinds such as this one to the <keyboard> section of ~/.config/labwc/rc.xml, then run "
              "labwc --reconfigure: <keybind key=\"C-A-space\"><action name=\"Execute\" "
              "command=\"orv --press launcher\"/></keybind>";
    } else if (is("hyprland")) {
        how = "Add lines such as this one to hyprland.conf: bind = CTRL ALT, space, exec, orv --press launcher";
    } else if (is("gnome")) {
        how = "In Settings → Keyboard → Custom Shortcuts, add one for each tool, such as Ctrl+Alt+Space with the "
              "command orv --press launcher";
    } else if (is("kde")) {
        how = "In System Settings → Shortcuts, add a command for each tool, such as Ctrl+Alt+Space with the command "
              "orv --press launcher";
    } else {
        how = "In your desktop's keyboard settings, bind a key to each tool's command, such as Ctrl+Alt+Space to "
              "orv --press launcher";
    }
    return how + ". orv --help lists the other ids.";
}

} // namespace orv
