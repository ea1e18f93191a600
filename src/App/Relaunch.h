#pragma once

#include "Base/Result.h"

namespace orv {

/// Has `executable` started as soon as this process has ended, and so has given up its hot keys.
Result<> startAfterExit(const QString& executable);

/// Quits Orv and starts it again. When that cannot be arranged, it stays running and says so in a toast.
void relaunchApp();

} // namespace orv
