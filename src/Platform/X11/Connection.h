#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <xcb/xcb.h>

namespace orv::x11 {

/// X11 numbers a key 8 higher than the kernel does.
constexpr int evdevOffset = 8;

struct Free {
    void operator()(void* memory) const { std::free(memory); }
};

/// A reply, event or error, which xcb hands over for its caller to free.
template <typename T>
using Owned = std::unique_ptr<T, Free>;

/// `event` as a `T` when it is of that `type`, else null.
template <typename T>
const T* eventAs(const void* event, int type)
{
    constexpr int sentByClient = 0x80;
    const int actual = static_cast<const xcb_generic_event_t*>(event)->response_type & ~sentByClient;
    return actual == type ? static_cast<const T*>(event) : nullptr;
}

/// A connection to the X server, with the requests that several back ends need. One thread uses it at a time.
class Connection {
public:
    struct Property {
        xcb_atom_t type = XCB_NONE;
        QByteArray bytes;

        [[nodiscard]] QList<quint32> numbers() const;
    };

    /// Opens a connection of its own.
    Connection();
    /// Uses one that somebody else closes.
    explicit Connection(xcb_connection_t* borrowed);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    /// Qt's own, for the main thread. Its events reach native event filters.
    static Connection& ofQt();

    operator xcb_connection_t*() const { return m_connection; }
    [[nodiscard]] bool isOpen() const { return !xcb_connection_has_error(m_connection); }
    [[nodiscard]] const xcb_screen_t& screen() const { return m_screen; }
    [[nodiscard]] xcb_window_t root() const { return m_screen.root; }

    /// Waits for a request's reply, which is null when the request failed.
    template <typename Reply, typename Cookie>
    Owned<Reply> reply(Reply* (*fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**), Cookie cookie) const
    {
        xcb_generic_error_t* error = nullptr;
        Owned<Reply> answer(fetch(m_connection, cookie, &error));
        std::free(error);
        return answer;
    }
    /// Waits for a checked request.
    bool succeeded(xcb_void_cookie_t request) const;
    /// Returns once the server has served everything sent so far.
    void sync() const;
    /// Blocks until an event matches, dropping the others. Not for Qt's connection.
    bool waitForEvent(const std::function<bool(const void* event)>& matches, std::chrono::milliseconds limit) const;

    xcb_atom_t atom(const QByteArray& name);
    /// The atom of a selection that each screen has, such as "_NET_WM_CM_S" and the screen's number.
    xcb_atom_t screenAtom(const QByteArray& prefix) { return atom(prefix + QByteArray::number(m_screenNumber)); }
    [[nodiscard]] QByteArray nameOf(xcb_atom_t atom) const;

    [[nodiscard]] Property property(xcb_window_t window, xcb_atom_t name) const;
    void setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, std::span<const quint32> numbers) const;
    void setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, const QByteArray& text) const;
    /// Sends a client message about `window` to those who listen on `destination` with `mask`.
    void sendMessage(xcb_window_t destination, quint32 mask, xcb_window_t window, xcb_atom_t type,
                     std::array<quint32, 5> data) const;

    /// An invisible window that reports changes of its properties.
    [[nodiscard]] xcb_window_t createHelperWindow() const;
    [[nodiscard]] xcb_window_t ownerOf(xcb_atom_t selection) const;
    /// Has the server tell `window` when the selection's owner changes. Gives the type of those events.
    int watchSelection(xcb_window_t window, xcb_atom_t selection) const;

    [[nodiscard]] xcb_window_t inputFocus() const;
    /// The top-level window of the application that gets the keys; none when no application does.
    [[nodiscard]] xcb_window_t focusedClient();
    [[nodiscard]] bool haveSameClient(quint32 resource, quint32 other) const;

private:
    void findScreen();
    [[nodiscard]] xcb_window_t windowUnderPointer() const;

    int m_screenNumber = 0;
    xcb_connection_t* m_connection;
    bool m_isOwned;
    xcb_screen_t m_screen{};
    QHash<QByteArray, xcb_atom_t> m_atoms;
};

} // namespace orv::x11
