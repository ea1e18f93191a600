#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

namespace orv {

// A radius too large for the rectangle gives a capsule.

QPainterPath roundedPath(const QRectF& rect, double radius);
/// The pixels whose centres lie inside that path.
QRegion roundedRegion(const QRect& rect, double radius);
void fillRounded(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush);
/// A border that lies inside the shape's edge.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush, double width = 1);
/// The accent ring of whatever has the keyboard.
void drawFocusRing(QPainter& painter, const QRectF& rect, double radius = 6);
/// A soft shadow or glow around `rect`, fading out over `blur`. It leaves the middle unpainted.
void drawShadow(QPainter& painter, const QRect& rect, int radius, const QColor& color, int blur);
/// The same, `drop` lower, for a translucent shape: none of it lies under the shape.
void drawHalo(QPainter& painter, const QRect& rect, int radius, const QColor& color, int blur, int drop = 0);

QLinearGradient verticalGradient(const QRectF& rect, const QColor& top, const QColor& bottom);

} // namespace orv
