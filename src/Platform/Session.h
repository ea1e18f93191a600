#pragma once

#include "Base/Result.h"

#include <QObject>

namespace orv {

/// Call once, before making the QApplication. It steers Qt to X11 (Xwayland in a Wayland session) and away from a
/// session bus that is missing or frozen. The environment is as it was again once the QApplication exists.
/// The error is one line on why no display can be reached.
Result<> prepareDisplay();

/// Tells when the program has to end. Make one, after the QApplication.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

Q_SIGNALS:
    /// SIGTERM, SIGINT or SIGHUP came, or the session manager ends the session: quit as "Quit" does.
    void received();
    /// The process may end as soon as this returns, without another turn of the event loop: a logout has begun, or
    /// the display is gone. Write what is unsaved, wait for it, and touch no window.
    void flushRequested();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace orv
