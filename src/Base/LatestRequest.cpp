#include "Base/LatestRequest.h"

#include <QPointer>

namespace orv {

void Run::onCancel(QObject* context, std::function<void()> abort) const
{
    if (cancelled()) {
        abort();
    } else if (m_state) {
        m_state->aborts.emplace_back([alive = QPointer(context), abort = std::move(abort)] {
            if (alive)
                abort();
        });
    }
}

Run LatestRequest::begin()
{
    cancel();
    m_current.m_state = std::make_shared<Run::State>();
    return m_current;
}

void LatestRequest::cancel()
{
    const auto state = std::exchange(m_current.m_state, nullptr);
    if (!state)
        return;
    state->cancelled = true;
    for (const auto& abort : std::exchange(state->aborts, {}))
        abort();
}

} // namespace orv
