#pragma once

#include "Base/Observable.h"

#include <QKeyEvent>
#include <QSet>

namespace orv {

/// The keys that the user is holding in any of Orv's windows, for the on-screen keyboard to echo.
class KeyboardLiveState : public Observable {
public:
    static KeyboardLiveState& shared();

    /// Ctrl or Alt, on either side.
    [[nodiscard]] bool isHeld(Qt::KeyboardModifier modifier) const { return m_held.testAnyFlag(modifier); }
    [[nodiscard]] bool isPressed(quint32 keyCode) const { return m_pressedKeyCodes.contains(keyCode); }

    void startMonitoring();
    /// Also forgets what is held.
    void stopMonitoring();
    void reset();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void handle(const QKeyEvent& event);

    Qt::KeyboardModifiers m_held;
    QSet<quint32> m_pressedKeyCodes;
    QHash<quint32, Qt::KeyboardModifier> m_modifierKeys; ///< Those that are down, by scan code.
};

} // namespace orv
