#include "App/Keyboard/PhysicalKey.h"

#include "Core/Framework/KeyCodes.h"

namespace orv {
namespace {

using Keys = QList<PhysicalKey>;

Keys characters(const QString& labels)
{
    Keys keys;
    for (const QChar label : labels)
        keys.append({.label = label, .keyCode = KeyCodes::named(label)});
    return keys;
}

Keys plain(const char* label, double width, Qt::KeyboardModifier layer = Qt::NoModifier)
{
    return {{.label = label, .width = width, .layer = layer}};
}

Keys coded(const char* label, double width, const char* name)
{
    return {{.label = label, .keyCode = KeyCodes::named(name), .width = width}};
}

} // namespace

const QList<Keys>& PhysicalKey::rows()
{
    static const QList<Keys> rows{
        characters("`1234567890-=") + plain("backspace", 1.6),
        plain("tab", 1.6) + characters("QWERTYUIOP[]\\"),
        plain("caps", 1.9) + characters("ASDFGHJKL;'") + coded("enter", 1.95, "↩"),
        plain("shift", 2.4) + characters("ZXCVBNM,./") + plain("shift", 2.4),
        plain("fn", 1) + plain("ctrl", 1.3, Qt::ControlModifier) + plain("alt", 1.3, Qt::AltModifier)
            + plain("super", 1.3) + coded("space", 5.5, "Space") + plain("super", 1.3) + plain("alt", 1.3),
    };
    return rows;
}

} // namespace orv
