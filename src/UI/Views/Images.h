#pragma once

#include "UI/Views/Stacks.h"

#include <QImage>

namespace orv {

/// A symbol from the name table, as large, as heavy and in the same colour as the text around it.
struct Symbol : ViewOf<Symbol> {
    explicit Symbol(const Value<QString>& name);
};

/// A symbol with a title after it.
Row Label(const Value<QString>& title, const Value<QString>& symbol);

/// A piece of Orv's own artwork, fitted into the view. Give it a size.
View Artwork(const QString& name);

/// A bitmap, smoothly scaled and clipped to the view's `radius`. Give it a size, or let it fill.
struct Picture : ViewOf<Picture> {
    enum class Mode {
        Fit, ///< All of it shows.
        Fill, ///< It covers the view, and the overflow is cropped.
    };

    explicit Picture(const Value<QImage>& image, Mode mode = Mode::Fit);
};

/// Whatever `paint` draws in the view's rectangle, again at every refresh. Give it a size, or let it fill.
View Canvas(std::function<void(QPainter&, const QRectF&)> paint);

/// One key's label, drawn as a physical key.
View KeyCap(const QString& label);
Row KeyCaps(const QStringList& labels);

} // namespace orv
