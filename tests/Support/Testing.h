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
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor(std::move(task));
    } else {
        // QCoro default-constructs what it waits for, which a Result does not allow.
        const auto boxed = [](Task<T> inner) -> Task<std::optional<T>> { co_return co_await inner; };
        return *QCoro::waitFor(boxed(std::move(task)));
    }
}

/// The file's bytes once pending saves have ended; empty when it is missing.
QByteArray contentsOf(const QString& path);

/// Writes the file, and the folders above it.
void writeFile(const QString& path, const QByteArray& bytes);

/// Cuts this process off from the developer's display, bus and files. For a test program's `main`.
void leaveSession(const QString& home);

} // namespace orv

// How GoogleTest shows Qt's strings.
void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
