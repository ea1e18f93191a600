#pragma once

#include "Base/Async.h"
#include "Base/Result.h"

#include <QProcessEnvironment>
#include <QStringList>

namespace orv {

/// Orv's environment without Orv's own settings and tokens: what another program may inherit.
QProcessEnvironment environmentForOtherPrograms();

/// How a detached program ends: done when it exits with 0, else what it wrote to standard error, or else its exit code.
/// Copies share it.
using DetachedExit = Deferred<Result<>>;

/// Starts a program that is not part of Orv: it has a session of its own, outlives Orv, and can neither block on its
/// output nor die of it.
///
/// It answers when the program exits, with the program's error if it failed. A program that still runs after
/// `patience`, as a terminal does, counts as started at that moment; how it ends comes later, through the exit.
Task<Result<DetachedExit>> runDetached(QString program, QStringList arguments, std::chrono::milliseconds patience = 2s);

} // namespace orv
