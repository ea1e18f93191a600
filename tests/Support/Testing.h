#pragma once

#include "Base/Async.h"

#include "gmock/gmock.h"
#include <QTemporaryDir>

#include <functional>
#include <ostream>

namespace orv {

/// Runs the event loop until `condition` holds. False when it still does not after `limit`.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s);

/// Runs the event loop until the task has ended, and hands back its result.
template <typename T>
T await(Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

/// The file's bytes once pending saves have ended; empty when it is missing.
QByteArray contentsOf(const QString& path);

/// Writes the file, and the folders above it.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace orv

// How GoogleTest shows Qt's strings.
void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
