#pragma once

#include <QString>

namespace orv {

/// Renames the data folder of one of the application's earlier names to "Orv", unless that exists already.
/// It must run before anything creates that folder. A failed move is ignored.
void moveOlderDataFolder(const QString& dataHome);

} // namespace orv
