#include "Support/Desktop/VirtualDesktop.h"

#include <QTest>

#include <xkbcommon/xkbcommon.h>

namespace orv {

namespace {

enum WheelButton : quint8 { WheelUp = 4, WheelDown, WheelLeft, WheelRight };

xkb_keysym_t keysymNamed(const QString& name)
{
    static const QHash<QString, QString> shortNames{
        {"ctrl", "Control_L"}, {"alt", "Alt_L"}, {"shift", "Shift_L"}, {"super", "Super_L"}};
    const QString full = shortNames.value(name.toLower(), name);
    const xkb_keysym_t keysym = full.size() == 1 ? xkb_utf32_to_keysym(full[0].toLower().unicode())
                                                 : xkb_keysym_from_name(qPrintable(full), XKB_KEYSYM_CASE_INSENSITIVE);
    if (keysym == XKB_KEY_NoSymbol)
        abandon("There is no key named " + name);
    return keysym;
}

} // namespace

QList<quint8> VirtualDesktop::keysOf(const QString& combination)
{
    QList<quint8> codes;
    for (const QString& name : combination.split('+')) {
        const XDisplay::Key key = m_display->keyFor(keysymNamed(name));
        if (key.isShifted)
            codes.append(m_display->keyFor(XKB_KEY_Shift_L).code);
        codes.append(key.code);
    }
    return codes;
}

void VirtualDesktop::press(const QString& combinations)
{
    for (const QString& combination : combinations.split(' ', Qt::SkipEmptyParts)) {
        hold(combination);
        release(combination);
    }
}

void VirtualDesktop::hold(const QString& combination)
{
    for (const quint8 code : keysOf(combination))
        m_display->setKey(code, true);
}

void VirtualDesktop::release(const QString& combination)
{
    const QList<quint8> codes = keysOf(combination);
    for (const quint8 code : codes | std::views::reverse)
        m_display->setKey(code, false);
}

void VirtualDesktop::type(const QString& text)
{
    QList<XDisplay::Key> keys;
    for (const char32_t character : text.toUcs4())
        keys.append(m_display->keyFor(character == '\n' ? XKB_KEY_Return : xkb_utf32_to_keysym(character)));

    for (const XDisplay::Key& key : keys) {
        if (key.isShifted)
            hold("shift");
        m_display->setKey(key.code, true);
        m_display->setKey(key.code, false);
        if (key.isShifted)
            release("shift");
    }
}

void VirtualDesktop::moveTo(QPoint position)
{
    m_pointer = position;
    m_display->movePointer(position);
}

void VirtualDesktop::click(QPoint position, MouseButton button)
{
    moveTo(position);
    mouseDown(button);
    mouseUp(button);
}

void VirtualDesktop::doubleClick(QPoint position)
{
    click(position);
    click(position);
}

void VirtualDesktop::mouseDown(MouseButton button)
{
    m_display->setButton(static_cast<quint8>(button), true);
}

void VirtualDesktop::mouseUp(MouseButton button)
{
    m_display->setButton(static_cast<quint8>(button), false);
}

void VirtualDesktop::glideTo(QPoint position)
{
    constexpr int steps = 16;
    const QPoint from = m_pointer;
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + (position - from) * step / steps);
        QTest::qWait(15);
    }
}

void VirtualDesktop::drag(QPoint from, QPoint to)
{
    moveTo(from);
    mouseDown();
    glideTo(to);
    mouseUp();
}

void VirtualDesktop::scroll(int notches, Qt::Orientation orientation)
{
    const WheelButton forward = orientation == Qt::Vertical ? WheelDown : WheelRight;
    const WheelButton backward = orientation == Qt::Vertical ? WheelUp : WheelLeft;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        for (const bool isDown : {true, false})
            m_display->setButton(notches > 0 ? forward : backward, isDown);
    }
}

} // namespace orv
