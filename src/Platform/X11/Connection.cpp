#include "Platform/X11/Connection.h"

#include <QDeadlineTimer>
#include <QGuiApplication>

#include <poll.h>
#include <xcb/xfixes.h>

namespace orv::x11 {

QList<quint32> Connection::Property::numbers() const
{
    QList<quint32> values(bytes.size() / 4);
    std::copy_n(bytes.constData(), values.size() * 4, reinterpret_cast<char*>(values.data()));
    return values;
}

Connection::Connection()
    : m_connection(xcb_connect(nullptr, nullptr))
    , m_isOwned(true)
{
    findScreen();
}

Connection::Connection(xcb_connection_t* borrowed)
    : m_connection(borrowed)
    , m_isOwned(false)
{
    findScreen();
}

Connection::~Connection()
{
    if (m_isOwned)
        xcb_disconnect(m_connection);
}

Connection& Connection::ofQt()
{
    static auto* connection =
        new Connection(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
    return *connection;
}

void Connection::findScreen()
{
    if (!isOpen())
        return;
    char* host = nullptr;
    int display = 0;
    xcb_parse_display(nullptr, &host, &display, &m_screenNumber);
    std::free(host);

    auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int skipped = 0; skipped < m_screenNumber && screens.rem > 1; ++skipped)
        xcb_screen_next(&screens);
    m_screen = *screens.data;
}

bool Connection::succeeded(xcb_void_cookie_t request) const
{
    return !Owned<xcb_generic_error_t>(xcb_request_check(*this, request)) && isOpen();
}

void Connection::sync() const
{
    std::ignore = inputFocus();
}

bool Connection::waitForEvent(const std::function<bool(const void*)>& matches, std::chrono::milliseconds limit) const
{
    const QDeadlineTimer deadline(limit);
    xcb_flush(*this);
    for (;;) {
        while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(*this)}) {
            if (matches(event.get()))
                return true;
        }
        if (deadline.hasExpired() || !isOpen())
            return false;
        pollfd input{.fd = xcb_get_file_descriptor(*this), .events = POLLIN};
        ::poll(&input, 1, static_cast<int>(deadline.remainingTime()));
    }
}

xcb_atom_t Connection::atom(const QByteArray& name)
{
    xcb_atom_t& known = m_atoms[name];
    if (known == XCB_NONE) {
        if (const auto answer = reply(xcb_intern_atom_reply, xcb_intern_atom(*this, false, name.size(), name)))
            known = answer->atom;
    }
    return known;
}

QByteArray Connection::nameOf(xcb_atom_t atom) const
{
    const auto answer = reply(xcb_get_atom_name_reply, xcb_get_atom_name(*this, atom));
    return answer ? QByteArray(xcb_get_atom_name_name(answer.get()), answer->name_len) : QByteArray();
}

Connection::Property Connection::property(xcb_window_t window, xcb_atom_t name) const
{
    const auto answer =
        reply(xcb_get_property_reply, xcb_get_property(*this, false, window, name, XCB_ATOM_ANY, 0, INT_MAX / 4));
    if (!answer)
        return {};
    return {
        answer->type,
        {static_cast<const char*>(xcb_get_property_value(answer.get())), xcb_get_property_value_length(answer.get())}};
}

void Connection::setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                             std::span<const quint32> numbers) const
{
    xcb_change_property(*this, XCB_PROP_MODE_REPLACE, window, name, type, 32, numbers.size(), numbers.data());
}

void Connection::setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, const QByteArray& text) const
{
    xcb_change_property(*this, XCB_PROP_MODE_REPLACE, window, name, type, 8, text.size(), text.constData());
}

void Connection::sendMessage(xcb_window_t destination, quint32 mask, xcb_window_t window, xcb_atom_t type,
                             std::array<quint32, 5> data) const
{
    xcb_client_message_event_t message{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = type};
    std::ranges::copy(data, message.data.data32);
    xcb_send_event(*this, false, destination, mask, reinterpret_cast<const char*>(&message));
    xcb_flush(*this);
}

xcb_window_t Connection::createHelperWindow() const
{
    const xcb_window_t window = xcb_generate_id(*this);
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(*this, 0, window, root(), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, &events);
    return window;
}

xcb_window_t Connection::ownerOf(xcb_atom_t selection) const
{
    const auto answer = reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(*this, selection));
    return answer ? answer->owner : XCB_NONE;
}

int Connection::watchSelection(xcb_window_t window, xcb_atom_t selection) const
{
    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(*this, &xcb_xfixes_id);
    if (!fixes || !fixes->present)
        return -1;
    xcb_discard_reply(*this, xcb_xfixes_query_version(*this, XCB_XFIXES_MAJOR_VERSION, 0).sequence);
    xcb_xfixes_select_selection_input(*this, window, selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(*this);
    return fixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
}

xcb_window_t Connection::inputFocus() const
{
    const auto answer = reply(xcb_get_input_focus_reply, xcb_get_input_focus(*this));
    return answer ? answer->focus : XCB_NONE;
}

xcb_window_t Connection::windowUnderPointer() const
{
    for (xcb_window_t window = root();;) {
        const auto pointer = reply(xcb_query_pointer_reply, xcb_query_pointer(*this, window));
        if (!pointer || pointer->child == XCB_NONE)
            return window;
        window = pointer->child;
    }
}

xcb_window_t Connection::focusedClient()
{
    xcb_window_t window = inputFocus();
    // Without a window manager the keys follow the pointer.
    if (window == XCB_INPUT_FOCUS_POINTER_ROOT || window == root())
        window = windowUnderPointer();

    // Toolkits give the focus to a child of the window that bears the class.
    while (window != XCB_NONE && window != root()) {
        if (property(window, XCB_ATOM_WM_CLASS).type != XCB_NONE || property(window, atom("WM_STATE")).type != XCB_NONE)
            return window;
        const auto tree = reply(xcb_query_tree_reply, xcb_query_tree(*this, window));
        window = tree ? tree->parent : XCB_NONE;
    }
    return XCB_NONE;
}

bool Connection::haveSameClient(quint32 resource, quint32 other) const
{
    return isOpen() && ((resource ^ other) & ~xcb_get_setup(*this)->resource_id_mask) == 0;
}

} // namespace orv::x11
