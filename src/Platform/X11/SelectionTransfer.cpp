#include "Platform/X11/SelectionTransfer.h"

#include "Platform/Clipboard.h"
#include "Platform/ClipboardFormats.h"

namespace orv::x11 {

Task<Result<std::optional<Connection::Property>>> SelectionTransfer::fetch(xcb_atom_t selection, xcb_atom_t target,
                                                                           xcb_window_t requestor)
{
    SelectionTransfer transfer(selection, target, requestor);
    co_return co_await transfer.m_outcome.result();
}

SelectionTransfer::SelectionTransfer(xcb_atom_t selection, xcb_atom_t target, xcb_window_t requestor)
    : m_ownsWindow(requestor == XCB_NONE)
    , m_window(m_ownsWindow ? m_connection.createHelperWindow() : requestor)
    , m_selection(selection)
{
    qApp->installNativeEventFilter(this);
    m_silence.callOnTimeout(&m_silence, [this] { abandon(Clipboard::unanswered()); });
    m_silence.start(ClipboardFormats::longestSilence);
    xcb_convert_selection(m_connection, m_window, selection, target, m_property, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

SelectionTransfer::~SelectionTransfer()
{
    // An owner that wakes up and finds the window gone gets an error, of which plain Xlib programs die.
    if (m_isAbandoned || !m_ownsWindow)
        return;
    xcb_destroy_window(m_connection, m_window);
    xcb_flush(m_connection);
}

bool SelectionTransfer::nativeEventFilter(const QByteArray&, void* event, qintptr*)
{
    const auto* answer = eventAs<xcb_selection_notify_event_t>(event, XCB_SELECTION_NOTIFY);
    if (answer && answer->requestor == m_window && answer->selection == m_selection) {
        answer->property == XCB_NONE ? m_outcome.resolve(std::optional<Connection::Property>()) : takePiece();
        return true;
    }
    const auto* change = eventAs<xcb_property_notify_event_t>(event, XCB_PROPERTY_NOTIFY);
    if (m_isIncremental && change && change->window == m_window && change->state == XCB_PROPERTY_NEW_VALUE)
        takePiece();
    return false;
}

void SelectionTransfer::takePiece()
{
    const Connection::Property piece = m_connection.property(m_window, m_property);
    // Deleting the property asks for the next piece.
    xcb_delete_property(m_connection, m_window, m_property);
    xcb_flush(m_connection);
    m_silence.start();

    if (piece.type == m_connection.atom("INCR")) {
        m_isIncremental = true;
        return;
    }
    m_received += piece.bytes;
    if (piece.type == XCB_NONE || m_received.size() > ClipboardFormats::largestTransfer)
        abandon(std::optional<Connection::Property>());
    else if (!m_isIncremental || piece.bytes.isEmpty())
        m_outcome.resolve(std::optional(Connection::Property{piece.type, m_received}));
}

void SelectionTransfer::abandon(Result<std::optional<Connection::Property>> outcome)
{
    m_isAbandoned = true;
    m_outcome.resolve(std::move(outcome));
}

} // namespace orv::x11
