#pragma once

#include "UI/View.h"

namespace orv {

/// A scrolling column that builds its rows only as they come into view, and keeps the selected one in view.
struct LazyList {
    /// Changes whenever the rows must be built anew.
    std::function<quint64()> revision;
    std::function<int()> count;
    /// In place of those two, for a list that is edited in view: rows stay for as long as their keys do.
    std::function<QStringList()> keys;
    std::function<View(int index)> row;
    std::function<int()> selection;
    int spacing = 2;
    int padding = 8;
    /// How rows with keys slide in from above, and out to the right.
    Motion motion;

    [[nodiscard]] View view() const;
};

} // namespace orv
