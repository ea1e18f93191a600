#pragma once

#include "Tools/Shared/Copying/Copier.h"
#include "UI/Controls/Button.h"

namespace orv {

/// The button in a panel's footer that reads "Copied!" for a moment after each of `copier`'s copies.
Button CopyButton(const QString& title, const Copier& copier, Action copy);

} // namespace orv
