#include "Tools/Shared/CommandIconTile.h"

#include "UI/Kit.h"
#include "UI/Symbols.h"

namespace orv {
namespace {

/// "Hugging Face" gives "HF", "DeepSeek" "DS", and "Claude" "Cl".
QString monogram(const QString& label)
{
    const auto second = std::find_if(label.begin() + 1, label.end(), [](QChar c) { return c.isUpper(); });
    return label.front() + QString(second == label.end() ? label[1] : *second);
}

void paintTile(QPainter& painter, const QRectF& square, const CommandIcon& icon)
{
    const double side = square.width();
    QLinearGradient fill(square.topLeft(), square.bottomLeft());
    fill.setColorAt(0, Theme::mixed(icon.background, Theme::white(), 0.10));
    fill.setColorAt(1, icon.background);
    fillRounded(painter, square, side * 0.24, fill);
    // The darkest tiles would otherwise melt into the glass.
    strokeInside(painter, square, side * 0.24, Theme::white(0.14));

    if (icon == CommandIcon::terminal()) {
        const double inset = side * 0.22;
        drawSymbol(painter, "terminal.fill", square.adjusted(inset, inset, -inset, -inset), Theme::white());
    } else {
        painter.setFont(Theme::font(qRound(side * 0.42), QFont::Bold));
        painter.setPen(Theme::white());
        painter.drawText(square, Qt::AlignCenter, monogram(icon.label));
    }
}

} // namespace

View CommandIconTile(const Value<CommandIcon>& icon, int size)
{
    return Canvas([icon](QPainter& painter, const QRectF& square) { paintTile(painter, square, icon()); })
        .size(size, size);
}

} // namespace orv
