#pragma once

#include <QTimer>

namespace orv {

/// Lets Qt's font cache go once every window is hidden, so that an idle Orv is not woken to sweep it.
///
/// The cache checks itself on a timer for as long as its font engines cost more than a fixed floor, which a few dozen
/// sizes and weights reach; Orv's windows together hold more than that. While the windows live none of those engines
/// can go, so the sweeps free nothing and go on for good: every ten seconds at first, then every five minutes.
/// The windows load their fonts afresh the next time they are shown. The heap's free pages go back to the system then
/// too.
class FontCacheRelease : public QObject {
public:
    FontCacheRelease();

    /// Starts watching the application's windows.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void releaseIfIdle();

    /// Lets a moment pass after the last window hides, so that going from window to window loads nothing again.
    QTimer m_delay;
};

} // namespace orv
