#pragma once

#include "Base/Observable.h"

namespace orv {

/// Whether the machine is online. It counts as online until a back end reports otherwise.
class NetworkMonitor : public Observable {
public:
    [[nodiscard]] bool isOnline() const { return m_isOnline; }
    void report(bool online) { publish(m_isOnline, online); }

private:
    bool m_isOnline = true;
};

} // namespace orv
