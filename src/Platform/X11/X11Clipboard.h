#pragma once

#include "Platform/Clipboard.h"
#include "Platform/X11/Connection.h"

#include <QAbstractNativeEventFilter>

namespace orv {

/// The X selections. Writing goes through QClipboard, so that Orv's own text fields can paste without asking a thread
/// that is waiting for them; reading does not, because QClipboard blocks on a frozen owner.
class X11Clipboard : public Clipboard, private QAbstractNativeEventFilter {
public:
    X11Clipboard();

    Task<Result<QStringList>> formats() override;
    Task<Result<std::optional<QByteArray>>> read(QString format) override;
    void write(const Content& content) override;
    quint64 changeCount() const override { return m_changeCount; }
    Task<std::optional<QString>> selectionOfFocusedWindow() override;
    Task<std::optional<QString>> readSelection() override;
    Task<std::optional<QString>> readDrop(WId window, QStringList formats) override;
    void writeSelection(const QString& text) override;
    bool isFetchBy(quint64 requestor, const FocusedWindow& window) const override;
    /// The window that asked last for what Orv offers.
    [[nodiscard]] xcb_window_t lastRequestor() const { return m_lastRequestor; }

private:
    bool nativeEventFilter(const QByteArray& type, void* event, qintptr* result) override;
    Task<Result<QByteArrayList>> targetsOf(xcb_atom_t selection);
    Task<Result<std::optional<QByteArray>>> readFrom(xcb_atom_t selection, QString format);
    Task<Result<std::optional<QByteArray>>> readFrom(xcb_atom_t selection, QByteArrayList targets, QString format,
                                                     xcb_window_t requestor = XCB_NONE);

    x11::Connection& m_connection = x11::Connection::ofQt();
    xcb_atom_t m_clipboard = m_connection.atom("CLIPBOARD");
    xcb_window_t m_listener = m_connection.createHelperWindow();
    int m_selectionEvent = m_connection.watchSelection(m_listener, m_clipboard);
    quint64 m_changeCount = 0;
    xcb_window_t m_lastRequestor = XCB_NONE;
    /// The number of the request that followed Orv's last write. Changes reported before it have been counted.
    std::optional<quint32> m_countedUntil;
};

} // namespace orv
