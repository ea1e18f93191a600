#pragma once

#include "UI/Kit.h"

namespace orv {

/// An attached picture, cropped to `size`, with a button over its corner that takes it away.
View RemovableThumbnail(const QImage& image, QSize size, const QString& toolTip, Action remove);

} // namespace orv
