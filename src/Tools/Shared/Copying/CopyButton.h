#pragma once

#include "Tools/Shared/Copying/Copier.h"
#include "UI/Controls/Button.h"

namespace orv {

/// The prominent button that reads "Copied!" for a moment after each of `copier`'s copies. It is as wide as the
/// longer of its two labels, so that neither is cut and nothing beside it moves.
Button CopyButton(const QString& title, const Copier& copier, Action copy);

} // namespace orv
