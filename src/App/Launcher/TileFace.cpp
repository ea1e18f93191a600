#include "App/Launcher/TileFace.h"

#include "App/Launcher/LauncherGeometry.h"
#include "UI/Shapes.h"
#include "UI/Symbols.h"
#include "UI/Theme.h"

namespace orv {
namespace {

using Theme::white;

constexpr int cornerInset = 7;
constexpr int markSide = 12;

QColor tone(const TileFace& face, const QColor& resting, const QColor& selected)
{
    return Theme::mixed(resting, selected, face.selected);
}

void drawText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font, const QColor& color)
{
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
}

void drawSurface(QPainter& painter)
{
    const QRect tile = TileFace::bounds();
    drawHalo(painter, tile, TileFace::radius, Theme::black(0.45), 5, 3);
    fillRounded(painter, tile, TileFace::radius, Theme::black(0.2));
    fillRounded(painter, tile, TileFace::radius, verticalGradient(tile, white(0.14), white(0.03)));
    strokeInside(painter, tile, TileFace::radius, verticalGradient(tile, white(0.35), white(0.06)));
}

void drawIcon(QPainter& painter, const TileFace& face, const QRect& box)
{
    if (face.selected > 0) {
        QRadialGradient glow(QRectF(box).center(), box.width());
        for (const double distance : {0.0, 0.25, 0.5, 0.75, 1.0})
            glow.setColorAt(distance, Theme::faded(Theme::accent, 0.45 * face.selected * std::pow(1 - distance, 2)));
        painter.fillRect(TileFace::bounds(), glow);
    }
    drawSymbol(painter, face.icon, box, tone(face, Theme::secondary, Theme::blue));
}

void drawKeyCaps(QPainter& painter, const TileFace& face, int top, int height)
{
    constexpr int gap = 4;
    const QFont font = Theme::font(TextStyle::Caption, QFont::DemiBold);
    const auto widthWith = [&](int padding, const QString& label) {
        return std::max(QFontMetrics(font).horizontalAdvance(label), 16) + 2 * padding;
    };
    const auto rowWidthWith = [&](int padding) {
        int width = -gap;
        for (const QString& label : face.keyCaps)
            width += widthWith(padding, label) + gap;
        return width;
    };

    // Modifiers are words here, so a shortcut with three or four of them is drawn smaller in order to fit.
    const int room = TileFace::bounds().width() - 2 * cornerInset;
    const int padding = rowWidthWith(5) <= room ? 5 : 3;
    const int rowWidth = rowWidthWith(padding);
    const double scale = std::min(1.0, double(room) / rowWidth);

    painter.save();
    painter.translate(qRound((TileFace::bounds().width() - rowWidth * scale) / 2), top);
    painter.scale(scale, scale);
    for (int left = 0; const QString& label : face.keyCaps) {
        const QRect cap(left, 0, widthWith(padding, label), height);
        fillRounded(painter, cap, 5, tone(face, white(0.08), white(0.22)));
        strokeInside(painter, cap, 5, tone(face, white(0.15), white(0.35)));
        drawText(painter, cap, label, font, tone(face, Theme::primary, white()));
        left += cap.width() + gap;
    }
    painter.restore();
}

void drawContent(QPainter& painter, const TileFace& face)
{
    constexpr int iconSide = 30, nameHeight = 16, capHeight = 18, gap = 8;
    const QRect tile = TileFace::bounds();
    const int height = iconSide + gap + nameHeight + (face.keyCaps.isEmpty() ? 0 : gap + capHeight);
    const int iconTop = (tile.height() - height) / 2;
    const int nameTop = iconTop + iconSide + gap;

    painter.setOpacity(face.isOffline ? 0.4 : 1);
    drawIcon(painter, face, {(tile.width() - iconSide) / 2, iconTop, iconSide, iconSide});
    drawText(painter, {cornerInset, nameTop, tile.width() - 2 * cornerInset, nameHeight}, face.name,
             Theme::font(TextStyle::Callout, QFont::Medium), tone(face, white(0.85), white()));
    if (!face.keyCaps.isEmpty())
        drawKeyCaps(painter, face, nameTop + nameHeight + gap, capHeight);
    painter.setOpacity(1);
}

void drawBadge(QPainter& painter, const TileFace& face)
{
    const QRect badge(cornerInset, cornerInset, 16, 16);
    fillRounded(painter, badge, 4, tone(face, white(0.10), white(0.22)));
    strokeInside(painter, badge, 4, tone(face, white(0.18), white(0.35)));
    drawText(painter, badge, QString::number(face.number), Theme::font(TextStyle::Caption2, QFont::Bold),
             tone(face, Theme::secondary, white()));
}

void drawMarks(QPainter& painter, const TileFace& face)
{
    if (face.pinned > 0) {
        const double inset = markSide * (1 - face.pinned) / 2;
        drawSymbol(painter, "pin.fill", QRectF(face.pinRect()).adjusted(inset, inset, -inset, -inset),
                   Theme::faded(Theme::yellow, face.pinned));
    }
    if (face.isOffline)
        drawSymbol(painter, "wifi.slash", TileFace::offlineRect(), white(), QFont::Bold);
}

} // namespace

QRect TileFace::bounds()
{
    return {{}, LauncherGeometry::tileSize.toSize()};
}

QRect TileFace::pinRect() const
{
    return offlineRect().translated(isOffline ? -markSide - 4 : 0, 0);
}

QRect TileFace::offlineRect()
{
    return {bounds().width() - cornerInset - markSide - 1, cornerInset + 1, markSide, markSide};
}

QImage TileFace::render(double pixelRatio) const
{
    QImage image((bounds().size() + QSize(outset, outset) * 2) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(outset, outset);
    drawSurface(painter);
    drawContent(painter, *this);
    drawBadge(painter, *this);
    drawMarks(painter, *this);
    painter.end();
    return image;
}

} // namespace orv
