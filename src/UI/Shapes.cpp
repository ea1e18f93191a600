#include "UI/Shapes.h"

#include "UI/Theme.h"

#include <cmath>

namespace orv {
namespace {

bool isInvisible(const QBrush& brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 0;
}

} // namespace

QPainterPath roundedPath(const QRectF& rect, double radius)
{
    radius = std::clamp(radius, 0.0, std::max(std::min(rect.width(), rect.height()) / 2, 0.0));
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QRegion roundedRegion(const QRect& rect, double radius)
{
    radius = std::clamp(radius, 0.0, std::max(std::min(rect.width(), rect.height()) / 2.0, 0.0));
    QRegion region;
    for (int row = 0; row <= radius; ++row) {
        const double rise = std::max(radius - row - 0.5, 0.0);
        const int inset = qRound(radius - std::sqrt(radius * radius - rise * rise));
        region += rect.adjusted(inset, row, -inset, -row);
    }
    return region;
}

void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush)
{
    if (!isInvisible(brush))
        painter.fillPath(roundedPath(rect, radius), brush);
}

void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush, double width)
{
    if (width <= 0 || isInvisible(brush))
        return;
    QPainterPath ring = roundedPath(rect, radius);
    ring.addPath(roundedPath(rect.adjusted(width, width, -width, -width), radius - width));
    painter.fillPath(ring, brush);
}

void drawFocusRing(QPainter& painter, const QRectF& rect, double radius)
{
    strokeInside(painter, rect, radius, Theme::mixed(Theme::accent, Theme::white(), 0.3), 2);
}

void drawShadow(QPainter& painter, const QRect& rect, int radius, const QColor& color, int blur)
{
    // The strength depends only on the distance from the edge, so four straight and four round gradients draw it.
    const int inset = std::min({radius + blur / 4, rect.width() / 2, rect.height() / 2});
    const int reach = inset + blur * 7 / 4;
    const QRectF core = rect.adjusted(inset, inset, -inset, -inset);

    QGradientStops stops;
    constexpr int steps = 16;
    for (int step = 0; step <= steps; ++step) {
        const double distance = reach * step / double(steps) - inset;
        const double strength = step == steps ? 0 : std::erfc(distance / (0.9 * blur)) / 2;
        stops.append({step / double(steps), Theme::faded(color, strength)});
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto fill = [&](QGradient&& gradient, QPointF from, QPointF to) {
        gradient.setStops(stops);
        painter.fillRect(QRectF(from, to).normalized(), gradient);
    };
    const std::array corners{core.topLeft(), core.topRight(), core.bottomRight(), core.bottomLeft()};
    const std::array outwards{QPointF(0, -reach), QPointF(reach, 0), QPointF(0, reach), QPointF(-reach, 0)};
    for (size_t side = 0; side < 4; ++side) {
        const QPointF from = corners.at(side);
        const QPointF to = corners.at((side + 1) % 4);
        const QPointF out = outwards.at(side);
        fill(QLinearGradient(from, from + out), from, to + out);
        fill(QRadialGradient(to, reach), to, to + out + outwards.at((side + 1) % 4));
    }
    painter.restore();
}

void drawHalo(QPainter& painter, const QRect& rect, int radius, const QColor& color, int blur, int drop)
{
    const int reach = 2 * blur + std::abs(drop);
    // A clip's edge is jagged, so it runs half a pixel inside the shape, under its border.
    QPainterPath outside = roundedPath(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius);
    outside.addRect(rect.adjusted(-reach, -reach, reach, reach));
    painter.save();
    painter.setClipPath(outside, Qt::IntersectClip);
    drawShadow(painter, rect.translated(0, drop), radius, color, blur);
    painter.restore();
}

QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

} // namespace orv
