#include "Platform/X11/KeyboardWatch.h"

#include <QMetaObject>

#include <poll.h>
#include <sys/eventfd.h>

namespace orv::x11 {
namespace {

using Clock = std::chrono::steady_clock;

bool isPress(const xcb_generic_event_t& event)
{
    return eventAs<xcb_key_press_event_t>(&event, XCB_KEY_PRESS) != nullptr;
}

bool isKey(const xcb_generic_event_t& event)
{
    return isPress(event) || eventAs<xcb_key_release_event_t>(&event, XCB_KEY_RELEASE) != nullptr;
}

} // namespace

KeyboardWatch::KeyboardWatch(Connection& connection, std::chrono::milliseconds limit, QObject& context,
                             std::function<void(Owned<xcb_generic_event_t>)> deliver, std::function<void()> expired)
    : m_connection(connection)
    , m_limit(limit)
    , m_context(&context)
    , m_deliver(std::move(deliver))
    , m_expired(std::move(expired))
    , m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , m_reader([this](const std::stop_token& stop) { read(stop); })
{
}

KeyboardWatch::~KeyboardWatch()
{
    m_reader.request_stop();
    wake();
    m_reader.join();
    const std::scoped_lock lock(m_mutex);
    letGoLate();
}

void KeyboardWatch::change(Keyboard now, const std::function<void()>& requests)
{
    const std::scoped_lock lock(m_mutex);
    if (requests)
        requests();
    xcb_flush(m_connection);
    m_keyboard = now;
    if (now == Keyboard::Held && !m_deadline)
        m_deadline = Clock::now() + m_limit;
    forgetDeadlineIfFree();
    wake();
}

bool KeyboardWatch::whileHeld(const std::function<void()>& requests)
{
    const std::scoped_lock lock(m_mutex);
    if (m_keyboard != Keyboard::Held)
        return false;
    requests();
    xcb_flush(m_connection);
    wake();
    return true;
}

void KeyboardWatch::letGo(bool servesTheKey)
{
    // Either ends the grab. Thawing it instead would serve the keys behind to the grab still in force, and an ungrab
    // after a replay might end a grab that the keys behind have begun.
    const std::scoped_lock lock(m_mutex);
    if (m_keyboard != Keyboard::Held)
        return;
    if (servesTheKey)
        xcb_allow_events(m_connection, XCB_ALLOW_REPLAY_KEYBOARD, XCB_CURRENT_TIME);
    else
        xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    m_keyboard = Keyboard::Free;
    forgetDeadlineIfFree();
    wake();
}

bool KeyboardWatch::isHeld()
{
    const std::scoped_lock lock(m_mutex);
    return m_keyboard == Keyboard::Held;
}

void KeyboardWatch::wake() const
{
    const quint64 one = 1;
    std::ignore = ::write(m_wake.get(), &one, sizeof one);
}

void KeyboardWatch::read(const std::stop_token& stop)
{
    std::array<pollfd, 2> inputs{
        {{.fd = xcb_get_file_descriptor(m_connection), .events = POLLIN}, {.fd = m_wake.get(), .events = POLLIN}}};
    while (!stop.stop_requested() && m_connection.isOpen()) {
        std::deque<Owned<xcb_generic_event_t>> events;
        while (Owned<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)})
            events.push_back(std::move(event));

        int timeout = -1;
        {
            const std::scoped_lock lock(m_mutex);
            for (const Owned<xcb_generic_event_t>& event : events) {
                // Keys reach this connection only through its grabs, and a press that starts one freezes the keyboard.
                if (isPress(*event) && m_unhandledPresses++ == 0 && !m_deadline)
                    m_deadline = Clock::now() + m_limit;
            }
            letGoIfLate();
            if (m_deadline) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - Clock::now());
                timeout = static_cast<int>(std::max<qint64>(left.count(), 0));
            }
        }
        if (!events.empty())
            hand(std::move(events));

        ::poll(inputs.data(), inputs.size(), timeout);
        quint64 count = 0;
        std::ignore = ::read(m_wake.get(), &count, sizeof count);
    }
}

void KeyboardWatch::hand(std::deque<Owned<xcb_generic_event_t>> events)
{
    auto batch = std::make_shared<std::deque<Owned<xcb_generic_event_t>>>(std::move(events));
    QMetaObject::invokeMethod(m_context, [this, batch] {
        for (Owned<xcb_generic_event_t>& event : *batch) {
            const bool wasPress = isPress(*event);
            bool isStale = false;
            {
                const std::scoped_lock lock(m_mutex);
                isStale = cameBeforeLetGo(*event);
                if (!isStale && isKey(*event))
                    m_letGoAt.reset();
            }
            if (!isStale)
                m_deliver(std::move(event));
            if (wasPress) {
                const std::scoped_lock lock(m_mutex);
                --m_unhandledPresses;
                forgetDeadlineIfFree();
            }
        }
    });
}

void KeyboardWatch::letGoIfLate()
{
    if (!m_deadline || Clock::now() < *m_deadline)
        return;
    if (m_keyboard == Keyboard::Held) {
        letGoLate();
    } else {
        // At a hot key's press that the main thread has not handled: the grab goes on until the key is released.
        xcb_allow_events(m_connection, XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        m_deadline.reset();
    }
    QMetaObject::invokeMethod(m_context, m_expired);
}

/// The main thread does not know whether the keyboard is frozen at a key on its way here. If it is, the replay serves
/// that key again to the window that has the focus, and the key that comes here all the same is not delivered;
/// otherwise the replay does nothing, and the ungrab ends the grab.
void KeyboardWatch::letGoLate()
{
    m_letGoAt = xcb_allow_events(m_connection, XCB_ALLOW_REPLAY_KEYBOARD, XCB_CURRENT_TIME).sequence;
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    m_keyboard = Keyboard::Free;
    m_deadline.reset();
}

bool KeyboardWatch::cameBeforeLetGo(const xcb_generic_event_t& event) const
{
    return m_letGoAt && isKey(event) && static_cast<qint16>(event.sequence - static_cast<quint16>(*m_letGoAt)) < 0;
}

void KeyboardWatch::forgetDeadlineIfFree()
{
    if (m_keyboard == Keyboard::Free && m_unhandledPresses == 0)
        m_deadline.reset();
}

} // namespace orv::x11
