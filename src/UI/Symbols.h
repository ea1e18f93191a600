#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

namespace orv {

/// Draws the named symbol in one colour, centred in the square `box`. A name that the table lacks draws a fallback.
void drawSymbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& color,
                QFont::Weight weight = QFont::Normal);

/// Draws `resources/artwork/<name>.svg` in its own colours, fitted into `box`.
void drawArtwork(QPainter& painter, const QString& name, const QRectF& box);

} // namespace orv
