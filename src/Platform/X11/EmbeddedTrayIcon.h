#pragma once

#include "Platform/Tray.h"
#include "Platform/X11/Connection.h"

#include <QAbstractNativeEventFilter>

namespace orv {

/// The icon as a window inside an XEmbed tray. It docks whenever such a tray starts, until it is destroyed.
class EmbeddedTrayIcon : public Tray, private QAbstractNativeEventFilter {
public:
    ~EmbeddedTrayIcon() override;

    void show(const QIcon& icon, const QString& toolTip) override;

private:
    bool nativeEventFilter(const QByteArray& type, void* event, qintptr* result) override;
    void dock();
    void undock();
    void createWindow(xcb_window_t tray);
    void paint();
    [[nodiscard]] QRect deviceGeometry() const;

    x11::Connection& m_connection = x11::Connection::ofQt();
    xcb_atom_t m_traySelection = m_connection.screenAtom("_NET_SYSTEM_TRAY_S");
    xcb_window_t m_listener = m_connection.createHelperWindow();
    int m_selectionEvent = m_connection.watchSelection(m_listener, m_traySelection);
    xcb_window_t m_window = XCB_NONE;
    xcb_colormap_t m_colormap = XCB_NONE; ///< Only while the window has an alpha channel.
    QIcon m_icon;
    QString m_toolTip;
};

} // namespace orv
