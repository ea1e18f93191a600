#include "App/Keyboard/KeyboardKey.h"

#include "UI/Shapes.h"
#include "UI/Symbols.h"

namespace orv {
namespace {

using Theme::mixed;
using Theme::white;

constexpr int radius = 9;

QColor accent(double opacity)
{
    return Theme::faded(Theme::accent, opacity);
}

} // namespace

KeyboardKey::KeyboardKey(const PhysicalKey& key, const Action& redraw)
    : m_key(key)
    , m_pressed(0, redraw)
    , m_active(0, redraw)
{
}

void KeyboardKey::setState(const State& state)
{
    m_state = state;
    m_pressed.animateTo(state.isPressed, Motion::spring(0.18, 0.6));
    m_active.animateTo(state.isHovered || state.isHeld, Motion::spring(0.25, 0.7));
}

void KeyboardKey::drawGlow(QPainter& painter) const
{
    if (!(isLit() || m_key.isModifierLayer()) || m_state.isOffline)
        return;
    painter.save();
    pose(painter);
    const double active = m_active.value();
    drawHalo(painter, rect(), radius, mixed(accent(0.28), accent(0.6), active), qRound(std::lerp(6, 12, active)));
    painter.restore();
}

void KeyboardKey::drawCap(QPainter& painter) const
{
    painter.save();
    pose(painter);
    fillRounded(painter, rect(), radius, capFill());
    strokeInside(painter, rect(), radius, borderColor());
    drawLabel(painter);
    painter.restore();
}

QBrush KeyboardKey::capFill() const
{
    using Shades = std::array<QColor, 2>; // Top and bottom.
    const Shades resting = isLit() ? Shades{accent(0.34), accent(0.14)}
        : m_key.isModifierLayer()  ? Shades{white(0.10), white(0.04)}
                                   : Shades{white(0.05), white(0.02)};
    const Shades pressed = isLit() ? Shades{accent(0.48), accent(0.28)} : Shades{white(0.22), white(0.12)};
    const Shades active{accent(1), accent(0.8)};

    const auto shade = [&](size_t end) {
        return mixed(mixed(resting.at(end), pressed.at(end), m_pressed.value()), active.at(end), m_active.value());
    };
    return verticalGradient(rect(), shade(0), shade(1));
}

QColor KeyboardKey::borderColor() const
{
    const QColor resting =
        isLit() || m_key.isModifierLayer() ? accent(0.5) : mixed(white(0.08), white(0.35), m_pressed.value());
    return mixed(resting, white(0.55), m_active.value());
}

void KeyboardKey::drawLabel(QPainter& painter) const
{
    constexpr int iconSide = 13, labelHeight = 16, gap = 2;
    const bool isWord = m_key.label.size() > 1;
    const bool isBright = isLit() || m_key.isModifierLayer() || m_state.isPressed;
    const QColor color = white((isBright ? 1 : 0.45) * (m_state.isOffline ? 0.5 : 1));

    QRect label = rect();
    if (isLit() && !isWord) {
        const int top = (height() - iconSide - gap - labelHeight) / 2 + 1;
        drawSymbol(painter, m_state.entry->icon, QRectF((width() - iconSide) / 2.0, top, iconSide, iconSide), color);
        label = QRect(0, top + iconSide + gap, width(), labelHeight);
    }
    const QFont::Weight weight = isLit() || m_state.isHeld ? QFont::DemiBold : QFont::Normal;
    painter.setFont(Theme::font(isWord ? 11 : 13, weight, Theme::Design::Monospaced));
    painter.setPen(color);
    painter.drawText(label, Qt::AlignCenter, m_key.label);
}

void KeyboardKey::pose(QPainter& painter) const
{
    const double scale = std::lerp(std::lerp(1.0, 1.06, m_active.value()), 0.93, m_pressed.value());
    const QPointF middle = QRectF(rect()).center();
    painter.translate(pos() + middle);
    painter.scale(scale, scale);
    painter.translate(-middle);
}

} // namespace orv
