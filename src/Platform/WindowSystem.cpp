#include "Platform/WindowSystem.h"

#include <QRegularExpression>

namespace orv {

bool isTerminal(const FocusedWindow& window)
{
    // Classes come bare ("kitty") or as application ids ("org.kde.konsole"), so each word is looked at.
    static const QRegularExpression separators("[-._ ]");
    static const QStringList names{"alacritty", "blackbox",   "console",     "contour", "foot",   "footclient",
                                   "ghostty",   "guake",      "hyper",       "kgx",     "kitty",  "konsole",
                                   "ptyxis",    "rio",        "rxvt",        "sakura",  "st",     "tabby",
                                   "termit",    "termite",    "tilda",       "tilix",   "urxvt",  "warp",
                                   "wave",      "terminator", "terminology", "termius", "yakuake"};
    return std::ranges::any_of(window.windowClass.toLower().split(separators), [](const QString& word) {
        return word.endsWith("term") || word.endsWith("terminal") || names.contains(word);
    });
}

} // namespace orv
