#pragma once

#include "UI/Kit.h"

namespace orv {

/// A footer's button that names its key. It only names it: the key itself belongs to the panel's key table. A chip
/// whose label changes lists every label it can show in `labels`, so that it is as wide as the longest.
View CommandChip(const QString& key, const Value<QString>& label, Action action, const Value<bool>& prominent = false,
                 const QStringList& labels = {});

/// The row at the foot of a card that holds the chips.
Row ChipBar(std::initializer_list<View> items);

} // namespace orv
