#include "Platform/Keystrokes.h"

#include <xkbcommon/xkbcommon.h>

namespace orv {
namespace {

constexpr Keysym unicodeKeysyms = 0x1000000;

Keysym keysymOf(char32_t character)
{
    if (character == '\n')
        return XKB_KEY_Return;
    if (character == '\t')
        return XKB_KEY_Tab;
    return character <= 0xff ? character : unicodeKeysyms | character;
}

} // namespace

Result<Keystrokes> keystrokesFor(QString text)
{
    if (!text.isValidUtf16())
        return Error{"The text holds a broken character."};
    Keystrokes strokes;
    for (const char32_t character : text.replace("\r\n", "\n").replace('\r', '\n').toUcs4()) {
        if (QChar::category(character) == QChar::Other_Control && character != '\n' && character != '\t')
            return Error{"The text holds a control character that cannot be typed."};
        strokes.push_back({keysymOf(character)});
    }
    return strokes;
}

Keystrokes keystrokesFor(Keyboard::Command command)
{
    switch (command) {
    case Keyboard::Command::Copy: return {{XKB_KEY_Insert, XKB_KEY_Control_L}};
    case Keyboard::Command::Paste: return {{XKB_KEY_Insert, XKB_KEY_Shift_L}};
    case Keyboard::Command::Return: return {{XKB_KEY_Return}};
    case Keyboard::Command::Control: return {{XKB_KEY_Control_L}};
    }
    return {};
}

Keysym canonicalKeysym(Keysym symbol)
{
    // Toolkits disagree on what most of the old symbols stand for, but not on the letters.
    const char32_t character = symbol < XKB_KEY_3270_Duplicate ? xkb_keysym_to_utf32(symbol) : 0;
    return QChar::isLetter(character) ? keysymOf(character) : symbol;
}

} // namespace orv
