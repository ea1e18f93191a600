#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

namespace orv {

/// Draws the named symbol in one colour, centred in the square `box`. The names are those of resources/symbols/; any
/// other draws a fallback. `weight` thickens the strokes of outline symbols, so that they match the text beside them.
void drawSymbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& color,
                QFont::Weight weight = QFont::Normal);

/// Draws `resources/artwork/<name>.svg` in its own colours, fitted into `box`.
void drawArtwork(QPainter& painter, const QString& name, const QRectF& box);

/// Whether the application carries a symbol, or a piece of artwork, of that name. Any text may be asked about.
bool hasSymbol(const QString& name);
bool hasArtwork(const QString& name);

/// The artwork's own size, which gives its proportions; empty when there is none of that name.
QSizeF artworkSize(const QString& name);

} // namespace orv
