#pragma once

#include "Platform/FileDescriptor.h"
#include "Platform/X11/Connection.h"

#include <QPointer>

#include <deque>
#include <mutex>
#include <thread>

namespace orv::x11 {

/// Reads a connection whose key grabs freeze the keyboard, on a thread of its own, and lets the keyboard go once it
/// has been held for longer than the limit: also when the main thread, which decides where the keys go, is kept from
/// answering. Events reach the main thread in order.
class KeyboardWatch {
public:
    /// What the main thread's requests have left the keyboard. A press that a grab froze it at holds it too, from
    /// the moment that it is read until the main thread has handled it.
    enum class Keyboard {
        Free, ///< Neither frozen nor held: a passive grab that lets keys through, or none.
        Held, ///< By an active grab, for a window that is to have the keys.
    };

    KeyboardWatch(Connection& connection, std::chrono::milliseconds limit, QObject& context,
                  std::function<void(Owned<xcb_generic_event_t>)> deliver, std::function<void()> expired);
    ~KeyboardWatch();
    Q_DISABLE_COPY_MOVE(KeyboardWatch)

    /// Sends requests that change what the grab does with the keyboard, and says what they leave. The limit cannot
    /// strike in between; it runs from the first key that froze the keyboard until it is free again.
    void change(Keyboard now, const std::function<void()>& requests = {});
    /// Sends requests that go on with a hold, unless the limit has struck first; says which.
    bool whileHeld(const std::function<void()>& requests);
    /// Ends a grab while the keyboard is frozen at a key that has been delivered here: either that key is served again,
    /// to the window that has the focus, or the grab is simply ended. The keys behind it follow to the focus.
    void letGo(bool servesTheKey);
    /// Whether the keyboard is still held, or the limit has struck.
    [[nodiscard]] bool isHeld();
    /// Waiting for a reply on another thread may have taken events off the socket, of which `poll` tells nothing.
    void wake() const;

private:
    void read(const std::stop_token& stop);
    void hand(std::deque<Owned<xcb_generic_event_t>> events);
    void letGoIfLate();
    void letGoLate();
    [[nodiscard]] bool cameBeforeLetGo(const xcb_generic_event_t& event) const;
    void forgetDeadlineIfFree();

    Connection& m_connection;
    std::chrono::milliseconds m_limit;
    QPointer<QObject> m_context;
    std::function<void(Owned<xcb_generic_event_t>)> m_deliver;
    std::function<void()> m_expired;
    FileDescriptor m_wake;

    std::mutex m_mutex;
    Keyboard m_keyboard = Keyboard::Free;
    int m_unhandledPresses = 0;
    std::optional<unsigned int> m_letGoAt; ///< The sequence number of the request with which the limit struck.
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    std::jthread m_reader;
};

} // namespace orv::x11
