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

enum class KeyCapSize {
    Regular, ///< A physical key, as in a toast or on a page.
    Small, ///< A flat cap inside a button's label.
};

/// One key's label, drawn as a key.
View KeyCap(const QString& label, KeyCapSize size = KeyCapSize::Regular);
Row KeyCaps(const QStringList& labels, KeyCapSize size = KeyCapSize::Regular);

} // namespace orv
