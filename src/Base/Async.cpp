#include "Base/Async.h"

#include "Base/Result.h"

#include <QTimer>

namespace orv {

Task<> delay(std::chrono::milliseconds duration)
{
    const Deferred<Done> elapsed;
    QTimer::singleShot(duration, Qt::PreciseTimer, [elapsed] { elapsed.resolve({}); });
    co_await elapsed.result();
}

QThreadPool* backgroundPool()
{
    static auto* pool = new QThreadPool;
    return pool;
}

QThreadPool* makeSerialPool()
{
    auto* serial = new QThreadPool;
    serial->setMaxThreadCount(1);
    serial->setExpiryTimeout(-1);
    return serial;
}

} // namespace orv
