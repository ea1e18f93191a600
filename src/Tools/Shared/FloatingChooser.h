#pragma once

#include "UI/Kit.h"

namespace orv {

// A choice among tiles that float over the desktop without a card, between two capsules.

/// The question above the tiles.
View ChooserQuestion(const Value<QString>& text);
/// The same capsule around a view of one's own, such as a typed filter.
View ChooserQuestion(const View& content);
/// The keys below them.
View ChooserHints(const QString& text);

/// `lines` from top to bottom, and then a badge on the tile that was used last. It fills its width, and grows by 5 %
/// while it is selected: leave it room in the padding of its row.
View ChooserTile(const Column& lines, const Value<bool>& isLastUsed, const Value<bool>& isSelected, Action onClick);

} // namespace orv
