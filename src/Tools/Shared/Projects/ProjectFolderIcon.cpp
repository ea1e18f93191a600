#include "Tools/Shared/Projects/ProjectFolderIcon.h"

#include "UI/Kit.h"
#include "UI/Symbols.h"

namespace orv {
namespace {

constexpr int overhang = 2;
constexpr int shadowBlur = 2;

QRectF inset(const QRectF& square, double fraction)
{
    const double side = square.width() * fraction;
    return square.adjusted(side, side, -side, -side);
}

/// A symbol has one colour, so it is drawn aside and used as a stencil for the gradient.
void drawFolder(QPainter& painter, const QRectF& square)
{
    const double ratio = painter.device()->devicePixelRatioF();
    QImage image((square.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);

    const QRectF box = inset(QRectF({}, square.size()), 0.1);
    QLinearGradient blue(box.topLeft(), box.bottomLeft());
    blue.setColorAt(0, QColor::fromRgbF(0.44f, 0.72f, 0.97f));
    blue.setColorAt(1, QColor::fromRgbF(0.23f, 0.52f, 0.88f));

    QPainter stencil(&image);
    drawSymbol(stencil, "folder.fill", box, Theme::white());
    stencil.setCompositionMode(QPainter::CompositionMode_SourceIn);
    stencil.fillRect(QRectF({}, square.size()), blue);
    stencil.end();
    // The shadow sets it off from a selected row, which is blue too.
    drawSymbol(painter, "folder.fill", box.translated(square.topLeft() + QPointF(0, 1)), Theme::black(0.3));
    painter.drawImage(square.topLeft(), image);
}

void drawKindBadge(QPainter& painter, const QRect& tile, const QString& artwork)
{
    const double radius = tile.width() * 0.23;
    drawShadow(painter, tile, qRound(radius), Theme::black(0.3), shadowBlur);
    fillRounded(painter, tile, radius, Theme::white());
    strokeInside(painter, tile, radius, Theme::black(0.12), 0.5);
    drawArtwork(painter, artwork, inset(tile, 0.16));
}

} // namespace

View ProjectFolderIcon(ProjectKind kind, int size)
{
    constexpr int spill = overhang + shadowBlur;
    const auto paint = [kind, size](QPainter& painter, const QRectF&) {
        drawFolder(painter, QRectF(0, 0, size, size));
        const int edge = qRound(size * 0.56);
        const int corner = size + overhang - edge;
        if (const std::optional<QString> artwork = deviconAsset(kind))
            drawKindBadge(painter, QRect(corner, corner, edge, edge), *artwork);
    };
    return Canvas(paint).size(size + spill, size + spill);
}

} // namespace orv
