#pragma once

#include <QImage>
#include <QPainter>
#include <QStringList>

namespace orv {

/// Everything that decides how one tile of the launcher looks.
struct TileFace {
    static constexpr int radius = 12;

    QString icon;
    QString name;
    QStringList keyCaps;
    int number = 1;
    double selected = 0; ///< From 0 to 1 as the selection arrives.
    double pinned = 0; ///< From 0 to 1 as the pin grows.
    bool isOffline = false;

    /// The tile, in whole pixels from its top left corner.
    static QRect bounds();
    /// The part of the picture around the tile, which holds its shadow.
    static constexpr int outset = 14;

    [[nodiscard]] QRect pinRect() const;
    [[nodiscard]] static QRect offlineRect();

    [[nodiscard]] QImage render(double pixelRatio) const;

    bool operator==(const TileFace&) const = default;
};

} // namespace orv
