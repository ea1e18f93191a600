#pragma once

#include "Base/Async.h"
#include "Base/Result.h"

#include <QCoreApplication>
#include <QTimer>

#include <thread>

namespace orv {

/// What `outcome` is resolved with, or `late` once `limit` has passed.
template <typename T>
Task<T> resultWithin(Deferred<T> outcome, std::chrono::milliseconds limit, std::type_identity_t<T> late)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.callOnTimeout(&deadline, [outcome, &late] { outcome.resolve(late); });
    deadline.start(limit);
    co_return co_await outcome.result();
}

/// Runs `work`, which may hang for good, on a thread that neither the pool nor the program's exit waits for.
/// `finish` then gets its result on the main thread.
template <typename Work, typename Finish>
void runDetached(Work work, Finish finish)
{
    std::thread([work = std::move(work), finish = std::move(finish)]() mutable {
        auto deliver = [result = work(), finish = std::move(finish)] { finish(result); };
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, std::move(deliver), Qt::QueuedConnection);
    }).detach();
}

/// Lets flows through one at a time, in the order in which they came.
class Turnstile {
public:
    /// The next flow goes on when the last copy of this is gone.
    using Turn = std::shared_ptr<void>;

    Task<Turn> enter()
    {
        const Deferred<Done> mine;
        const std::optional<Deferred<Done>> before = std::exchange(m_last, mine);
        if (before)
            co_await before->result();
        co_return Turn(nullptr, [mine](void*) { mine.resolve({}); });
    }

private:
    std::optional<Deferred<Done>> m_last;
};

} // namespace orv
