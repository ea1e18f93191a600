#pragma once

#include "Base/Async.h"
#include "Base/Result.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace orv {

/// Orv's environment without Orv's own settings and tokens: what another program may inherit.
QProcessEnvironment environmentForOtherPrograms();

/// Starts a program that is not part of Orv: it has a session of its own, outlives Orv, and can neither block on its
/// output nor die of it.
///
/// It has succeeded when it exits with 0 or still runs after `patience`. Otherwise the error is what it wrote to
/// standard error, or else its exit code.
Task<Result<>> runDetached(QString program, QStringList arguments, std::chrono::milliseconds patience = 2s);

} // namespace orv
