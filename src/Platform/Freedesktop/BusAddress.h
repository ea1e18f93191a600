#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

#include <chrono>

namespace orv {

/// The address of the user's session bus; empty when there is none. It never launches one.
QByteArray sessionBusAddress();
/// The same for a process with that environment.
QByteArray sessionBusAddress(const QProcessEnvironment& environment);

/// Whether the session bus answers a greeting within `limit`. It blocks for that long at most.
bool sessionBusAnswers(std::chrono::milliseconds limit);

} // namespace orv
