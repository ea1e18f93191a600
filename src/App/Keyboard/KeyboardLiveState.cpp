#include "App/Keyboard/KeyboardLiveState.h"

#include "Core/Framework/Hotkey.h"

#include <QCoreApplication>

namespace orv {
namespace {

Qt::KeyboardModifier modifierOf(int key)
{
    return key == Qt::Key_Control ? Qt::ControlModifier : key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier;
}

} // namespace

KeyboardLiveState& KeyboardLiveState::shared()
{
    static auto* state = new KeyboardLiveState;
    return *state;
}

void KeyboardLiveState::startMonitoring(const QObject& keyboard)
{
    m_keyboards.insert(&keyboard);
    qApp->installEventFilter(this); // Installing it again changes nothing.
}

void KeyboardLiveState::stopMonitoring(const QObject& keyboard)
{
    m_keyboards.remove(&keyboard);
    if (m_keyboards.isEmpty())
        qApp->removeEventFilter(this);
    reset();
}

void KeyboardLiveState::reset()
{
    m_modifierKeys.clear();
    publish(m_held, Qt::KeyboardModifiers());
    publish(m_pressedKeyCodes, QSet<quint32>());
}

bool KeyboardLiveState::eventFilter(QObject* receiver, QEvent* event)
{
    // A window sees each key once; its widgets pass it from one to the next.
    if (!receiver->isWindowType())
        return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        handle(*static_cast<QKeyEvent*>(event));
    else if (event->type() == QEvent::FocusOut)
        reset(); // The releases will go to another window.
    return false;
}

void KeyboardLiveState::handle(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;
    const bool down = event.type() == QEvent::KeyPress;

    // The event's own flags tell of the moment before it, so the key that it is about is counted apart.
    Qt::KeyboardModifiers held = event.QInputEvent::modifiers();
    m_modifierKeys.removeIf([&](const auto& key) { return !held.testFlag(key.value()); });
    if (const Qt::KeyboardModifier modifier = modifierOf(event.key())) {
        if (down)
            m_modifierKeys.insert(event.nativeScanCode(), modifier);
        else
            m_modifierKeys.remove(event.nativeScanCode());
        held.setFlag(modifier, m_modifierKeys.values().contains(modifier));
    }
    publish(m_held, held);

    if (const std::optional<quint32> code = keyCodeOf(event))
        publish(m_pressedKeyCodes, down ? m_pressedKeyCodes + QSet{*code} : m_pressedKeyCodes - QSet{*code});
}

} // namespace orv
