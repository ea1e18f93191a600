#pragma once

#include "UI/View.h"

class QMimeData;

namespace orv {

/// Lets things from other applications be dropped on a view. They are always taken as copies.
struct DropTarget {
    std::function<bool(const QMimeData&)> accepts;
    /// Hears when something acceptable comes over the view, and when it has left or been dropped.
    std::function<void(bool)> onTargeted;
    std::function<void(const QMimeData&)> onDrop;

    [[nodiscard]] View around(const View& content) const;
};

} // namespace orv
