#pragma once

#include "Base/Async.h"
#include "Base/Result.h"
#include "Platform/X11/Connection.h"

#include <QAbstractNativeEventFilter>
#include <QTimer>

namespace orv::x11 {

/// Asks a selection's owner for one target without ever blocking, as QClipboard would.
class SelectionTransfer : private QAbstractNativeEventFilter {
public:
    /// Nothing when there is no owner or it refuses; `Clipboard::unanswered()` when it falls silent. The answer comes
    /// to a window of the transfer's own unless `requestor` is named, as a drag's source may want the drop's window.
    static Task<Result<std::optional<Connection::Property>>> fetch(xcb_atom_t selection, xcb_atom_t target,
                                                                   xcb_window_t requestor = XCB_NONE);

private:
    SelectionTransfer(xcb_atom_t selection, xcb_atom_t target, xcb_window_t requestor);
    ~SelectionTransfer() override;

    bool nativeEventFilter(const QByteArray& type, void* event, qintptr* result) override;
    void takePiece();
    void abandon(Result<std::optional<Connection::Property>> outcome);

    Connection& m_connection = Connection::ofQt();
    /// Each transfer has its own, so that a late answer is never taken for that of another.
    bool m_ownsWindow;
    xcb_window_t m_window;
    xcb_atom_t m_selection;
    xcb_atom_t m_property = m_connection.atom("ORV_SELECTION");
    bool m_isIncremental = false;
    bool m_isAbandoned = false;
    QByteArray m_received;
    QTimer m_silence;
    Deferred<Result<std::optional<Connection::Property>>> m_outcome;
};

} // namespace orv::x11
