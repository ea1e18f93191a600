#pragma once

#include <QCoroFuture>
#include <QCoroTask>
#include <QFuture>
#include <QPromise>
#include <QtConcurrentRun>

#include <chrono>
#include <memory>
#include <optional>

// Two rules for every coroutine here:
//  - Take parameters by value; a reference dangles after the first suspension.
//  - GCC 12 destroys braced aggregates, initialiser lists and lambdas twice when they are temporaries of a co_await
//    expression. Give such an argument a name first.

namespace orv {

using namespace std::chrono_literals;

/// A flow that starts at once and continues on the main thread after each wait. It runs on when nobody awaits it.
template <typename T = void>
using Task = QCoro::Task<T>;

/// Continues after `duration`.
Task<> delay(std::chrono::milliseconds duration);

/// The threads for slow work. Qt paints large shapes on its global pool and waits for them, so work that filled that
/// one would freeze every window.
QThreadPool* backgroundPool();

/// A new pool of one thread, for work that must run in turn. Its thread never expires, as an expiring one would wake
/// the idle process; the pool is never freed, as work may still run on it as the process ends.
QThreadPool* makeSerialPool();

/// Runs `work` on a pool thread and hands back its result. `work` may touch only what it captured by value.
template <typename Work>
Task<std::invoke_result_t<Work>> inBackground(Work work)
{
    using T = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<T>) {
        QFuture<void> future = QtConcurrent::run(backgroundPool(), std::move(work));
        co_await future;
    } else {
        // The result travels beside the future, which could carry neither a move-only type nor one without a default.
        auto result = std::make_shared<std::optional<T>>();
        QFuture<void> future = QtConcurrent::run(
            backgroundPool(), [result, work = std::move(work)]() mutable { result->emplace(work()); });
        co_await future;
        co_return std::move(**result);
    }
}

/// Turns a callback into something to await. Copies share one outcome, and the first `resolve` decides it.
template <typename T>
class Deferred {
public:
    Deferred() { m_state->promise.start(); }

    void resolve(T value) const
    {
        if (m_state->value)
            return;
        m_state->value.emplace(std::move(value));
        m_state->promise.finish();
    }

    [[nodiscard]] bool isResolved() const { return m_state->value.has_value(); }

    /// Continues from the event loop, never from inside `resolve`.
    [[nodiscard]] Task<T> result() const { return wait(m_state); }

private:
    struct State {
        QPromise<void> promise;
        std::optional<T> value;
    };

    static Task<T> wait(std::shared_ptr<State> state)
    {
        QFuture<void> future = state->promise.future();
        co_await future;
        co_return *state->value;
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace orv
