#pragma once

#include <QSettings>

namespace orv {

/// Small facts that are not worth a file of their own, such as where a panel was left.
QSettings& userDefaults();

} // namespace orv
