#pragma once

#include <QRectF>

#include <algorithm>
#include <cmath>

/// The measures of the launcher's grid. Its coordinates count from the first tile's top left corner, whichever page is
/// shown: the pages lie one below the other.
namespace orv::LauncherGeometry {

inline constexpr int columns = 3;
inline constexpr int tilesPerPage = 9;

inline constexpr int cardWidth = 540;
inline constexpr int gridMargin = 16;
inline constexpr int spacing = 12;
inline constexpr QSizeF tileSize{(cardWidth - 2.0 * gridMargin - (columns - 1) * spacing) / columns, 118};
inline constexpr double columnPitch = tileSize.width() + spacing;
inline constexpr double rowPitch = tileSize.height() + spacing;
inline constexpr double pagePitch = rowPitch * tilesPerPage / columns;

constexpr QPointF slotCenter(int index)
{
    const int column = index % columns;
    const int row = index / columns;
    return {columnPitch * column + tileSize.width() / 2, rowPitch * row + tileSize.height() / 2};
}

constexpr QRectF tileRect(QPointF center)
{
    return {center - QPointF(tileSize.width(), tileSize.height()) / 2, tileSize};
}

/// The slot nearest to the point, which may lie past the last tile.
inline int slotAt(QPointF point)
{
    const int column = std::clamp(int(std::floor(point.x() / columnPitch)), 0, columns - 1);
    return std::max(int(std::floor(point.y() / rowPitch)), 0) * columns + column;
}

constexpr int viewportRows(int toolCount)
{
    return (std::clamp(toolCount, 1, tilesPerPage) + columns - 1) / columns;
}

constexpr int viewportHeight(int toolCount)
{
    return int(viewportRows(toolCount) * rowPitch) - spacing;
}

/// The card's height, fixed at each opening by the number of tools shown: a row of tiles each, room for the header, the
/// grid's margins and the footer, and more room for the page dots where there are several pages. What the content does
/// not take lies around the grid.
constexpr int cardHeight(int toolCount)
{
    constexpr int frame = 132;
    const int footer = toolCount > tilesPerPage ? 56 : 30;
    return viewportRows(toolCount) * int(tileSize.height()) + frame + footer;
}

} // namespace orv::LauncherGeometry
