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

    /// It watches the keys for as long as any keyboard is on screen, and forgets them when one goes.
    void startMonitoring(const QObject& keyboard);
    void stopMonitoring(const QObject& keyboard);
    void reset();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void handle(const QKeyEvent& event);

    QSet<const QObject*> m_keyboards;
    Qt::KeyboardModifiers m_held;
    QSet<quint32> m_pressedKeyCodes;
    QHash<quint32, Qt::KeyboardModifier> m_modifierKeys; ///< Those that are down, by scan code.
};

} // namespace orv
