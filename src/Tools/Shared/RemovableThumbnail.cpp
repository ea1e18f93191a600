#include "Tools/Shared/RemovableThumbnail.h"

namespace orv {

View RemovableThumbnail(const QImage& image, const ThumbnailLook& look, const QString& label, Action remove)
{
    const int overhang = std::max(0, -look.badgeInset);
    // The disc sits just inside the symbol's circle, so that no dark fringe shows around it.
    const auto paintDisc = [](QPainter& painter, const QRectF& rect) {
        fillRounded(painter, rect.adjusted(1, 1, -1, -1), capsule, Theme::black(0.6));
    };
    return Layers{
        Picture(image, Picture::Mode::Fill)
            .size(look.size.width(), look.size.height())
            .radius(look.radius)
            .border(Theme::white(look.borderOpacity))
            .margin({0, overhang, overhang, 0})
            .visible(!image.isNull()),
        PlainButton(Symbol("xmark.circle.fill"), std::move(remove))
            .named(label)
            .toolTip(label)
            .fontSize(look.symbolSize)
            .color(Theme::white())
            .painting(paintDisc)
            .margin(std::max(0, look.badgeInset))
            .placed(Qt::AlignRight | Qt::AlignTop),
    };
}

} // namespace orv
