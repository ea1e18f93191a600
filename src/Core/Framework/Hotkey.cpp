#include "Core/Framework/Hotkey.h"

#include "Core/Framework/KeyCodes.h"

namespace orv {
namespace {

struct ModifierKey {
    quint32 bit;
    Qt::KeyboardModifier flag;
    const char* name;
};

constexpr ModifierKey modifierKeys[] = {
    {Hotkey::control, Qt::ControlModifier, "Ctrl"},
    {Hotkey::alt, Qt::AltModifier, "Alt"},
    {Hotkey::shift, Qt::ShiftModifier, "Shift"},
    {Hotkey::super, Qt::MetaModifier, "Super"},
};

} // namespace

std::optional<quint32> keyCodeOf(const QKeyEvent& event)
{
    constexpr quint32 scanCodeOffset = 8; // XKB numbers the keys from 8.
    return KeyCodes::fromEvdev(event.nativeScanCode() - scanCodeOffset);
}

Hotkey Hotkey::controlAlt(const QString& keyName)
{
    return {KeyCodes::named(keyName), control | alt};
}

std::optional<Hotkey> Hotkey::fromEvent(const QKeyEvent& event)
{
    const std::optional<quint32> code = keyCodeOf(event);
    if (!code)
        return std::nullopt;

    Hotkey hotkey{.keyCode = *code};
    for (const ModifierKey& modifier : modifierKeys) {
        if (event.modifiers() & modifier.flag)
            hotkey.carbonModifiers |= modifier.bit;
    }
    if (hotkey.carbonModifiers == 0 && !KeyCodes::isFunctionKey(*code))
        return std::nullopt;
    return hotkey;
}

QStringList Hotkey::keyCaps() const
{
    QStringList caps;
    for (const ModifierKey& modifier : modifierKeys) {
        if (carbonModifiers & modifier.bit)
            caps.append(modifier.name);
    }
    return caps << KeyCodes::name(keyCode);
}

QString Hotkey::display() const
{
    return keyCaps().join('+');
}

std::optional<KeyChord> Hotkey::chord() const
{
    const std::optional<quint32> evdevCode = KeyCodes::toEvdev(keyCode);
    if (!evdevCode)
        return std::nullopt;

    KeyChord chord{.evdevCode = *evdevCode};
    for (const ModifierKey& modifier : modifierKeys)
        chord.modifiers.setFlag(modifier.flag, carbonModifiers & modifier.bit);
    return chord;
}

void Hotkey::fields(JsonFields& json)
{
    json.required("keyCode", keyCode);
    json.required("carbonModifiers", carbonModifiers);
}

} // namespace orv
