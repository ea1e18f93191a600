#pragma once

#include "UI/View.h"

namespace orv {

/// Opens a small card below `anchor` (above it, where there is no room) until Escape or a click elsewhere.
/// `content` is given a function that closes it.
void showPopover(QWidget& anchor, const std::function<View(const Action& close)>& content);

} // namespace orv
