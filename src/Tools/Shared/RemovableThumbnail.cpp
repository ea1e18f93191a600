#include "Tools/Shared/RemovableThumbnail.h"

namespace orv {

View RemovableThumbnail(const QImage& image, QSize size, const QString& toolTip, Action remove)
{
    return Layers{
        Picture(image, Picture::Mode::Fill)
            .size(size.width(), size.height())
            .radius(6)
            .border(Theme::white(0.25))
            .visible(!image.isNull()),
        PlainButton(Symbol("xmark.circle.fill"), std::move(remove))
            .toolTip(toolTip)
            .color(Theme::white())
            .background(Theme::black(0.6))
            .radius(capsule)
            .margin(2)
            .placed(Qt::AlignRight | Qt::AlignTop),
    };
}

} // namespace orv
