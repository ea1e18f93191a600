#pragma once

#include "UI/Kit.h"

namespace orv {

/// The measures of one strip's thumbnails.
struct ThumbnailLook {
    QSize size;
    int radius = 6;
    double borderOpacity = 0.25;
    int symbolSize = 13;
    /// How far the remove button sits inside the picture's corner, or, when negative, juts out of it.
    int badgeInset = 2;
};

/// An attached picture, cropped to its look's size, with a button over its corner that takes it away. `label`
/// names the button and is its tooltip.
View RemovableThumbnail(const QImage& image, const ThumbnailLook& look, const QString& label, Action remove);

} // namespace orv
