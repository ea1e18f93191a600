#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

namespace orv {

/// One job's view of whether it is still wanted. A default-constructed run is never cancelled.
///
/// It outlives whatever began it, so a flow that finds `cancelled()` after a wait returns without touching `this`.
class Run {
public:
    /// May be asked from any thread.
    [[nodiscard]] bool cancelled() const { return m_state && m_state->cancelled; }

    /// Calls `abort` at the moment of cancellation (now, if that has passed), unless `context` is gone by then.
    void onCancel(QObject* context, std::function<void()> abort) const;

private:
    friend class LatestRequest;
    struct State {
        std::atomic<bool> cancelled = false;
        std::vector<std::function<void()>> aborts;
    };
    std::shared_ptr<State> m_state;
};

/// Keeps at most one job running: the next one, `cancel()` or destruction cancels it.
class LatestRequest {
public:
    LatestRequest() = default;
    ~LatestRequest() { cancel(); }
    Q_DISABLE_COPY_MOVE(LatestRequest)

    [[nodiscard]] Run begin();
    void cancel();

private:
    Run m_current;
};

} // namespace orv
