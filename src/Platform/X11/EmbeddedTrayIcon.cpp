#include "Platform/X11/EmbeddedTrayIcon.h"

#include <QGuiApplication>
#include <QPainter>

#include <xcb/xfixes.h>

namespace orv {
namespace {

using x11::eventAs;

constexpr quint16 preferredSide = 22;
constexpr quint8 depthWithAlpha = 32;

bool hasAlpha(const x11::Connection& connection, xcb_visualid_t visual)
{
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths)) {
            const std::span visuals(xcb_depth_visuals(depths.data), depths.data->visuals_len);
            if (std::ranges::count(visuals, visual, &xcb_visualtype_t::visual_id) > 0)
                return depths.data->depth == depthWithAlpha;
        }
    }
    return false;
}

} // namespace

EmbeddedTrayIcon::~EmbeddedTrayIcon()
{
    xcb_destroy_window(m_connection, m_listener);
    undock();
}

void EmbeddedTrayIcon::show(const QIcon& icon, const QString& toolTip)
{
    m_icon = icon;
    m_toolTip = toolTip;
    qGuiApp->installNativeEventFilter(this);
    m_window == XCB_NONE ? dock() : paint();
}

void EmbeddedTrayIcon::dock()
{
    undock();
    const xcb_window_t tray = m_connection.ownerOf(m_traySelection);
    if (tray == XCB_NONE) {
        noteMissing();
        return;
    }
    createWindow(tray);

    constexpr std::array<quint32, 2> versionAndMapped{0, 1};
    constexpr std::array<quint32, 18> minimumSizeHint{1 << 4, 0, 0, 0, 0, preferredSide, preferredSide};
    const xcb_atom_t info = m_connection.atom("_XEMBED_INFO");
    m_connection.setProperty(m_window, info, info, versionAndMapped);
    m_connection.setProperty(m_window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, minimumSizeHint);
    m_connection.setProperty(m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, QByteArray("orv-tray\0Orv\0", 13));
    m_connection.setProperty(m_window, m_connection.atom("_NET_WM_NAME"), m_connection.atom("UTF8_STRING"),
                             m_toolTip.toUtf8());

    constexpr quint32 requestDock = 0;
    m_connection.sendMessage(tray, XCB_EVENT_MASK_NO_EVENT, tray, m_connection.atom("_NET_SYSTEM_TRAY_OPCODE"),
                             {XCB_CURRENT_TIME, requestDock, m_window});
}

void EmbeddedTrayIcon::createWindow(xcb_window_t tray)
{
    const xcb_visualid_t visual =
        m_connection.property(tray, m_connection.atom("_NET_SYSTEM_TRAY_VISUAL")).numbers().value(0);
    xcb_create_window_value_list_t values{
        .background_pixmap = XCB_BACK_PIXMAP_PARENT_RELATIVE,
        // A tray that quits hands its icons back to the root window, where no window manager should frame them.
        .override_redirect = true,
        .event_mask = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
    };
    quint32 given = XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK;
    const bool blends = hasAlpha(m_connection, visual);
    if (blends) {
        values.colormap = m_colormap = xcb_generate_id(m_connection);
        xcb_create_colormap(m_connection, XCB_COLORMAP_ALLOC_NONE, m_colormap, m_connection.root(), visual);
    }
    given |= blends ? XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_COLORMAP : XCB_CW_BACK_PIXMAP;

    m_window = xcb_generate_id(m_connection);
    xcb_create_window_aux(m_connection, blends ? depthWithAlpha : XCB_COPY_FROM_PARENT, m_window, m_connection.root(),
                          0, 0, preferredSide, preferredSide, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          blends ? visual : XCB_COPY_FROM_PARENT, given, &values);
}

void EmbeddedTrayIcon::undock()
{
    // The window may have gone down with its tray.
    if (m_window != XCB_NONE)
        m_connection.succeeded(xcb_destroy_window_checked(m_connection, std::exchange(m_window, XCB_NONE)));
    if (m_colormap != XCB_NONE)
        xcb_free_colormap(m_connection, std::exchange(m_colormap, XCB_NONE));
}

QRect EmbeddedTrayIcon::deviceGeometry() const
{
    const auto size = m_connection.reply(xcb_get_geometry_reply, xcb_get_geometry(m_connection, m_window));
    const auto origin = m_connection.reply(
        xcb_translate_coordinates_reply, xcb_translate_coordinates(m_connection, m_window, m_connection.root(), 0, 0));
    return size && origin ? QRect(origin->dst_x, origin->dst_y, size->width, size->height) : QRect();
}

void EmbeddedTrayIcon::paint()
{
    QImage canvas(deviceGeometry().size(), QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return;
    canvas.fill(Qt::transparent);

    const bool blends = m_colormap != XCB_NONE;
    if (!blends) {
        // Without an alpha channel the icon is drawn over a copy of the tray's own background.
        xcb_clear_area(m_connection, false, m_window, 0, 0, 0, 0);
        const auto background = m_connection.reply(xcb_get_image_reply,
                                                   xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0,
                                                                 0, canvas.width(), canvas.height(), ~0U));
        if (background && xcb_get_image_data_length(background.get()) == canvas.sizeInBytes())
            std::memcpy(canvas.bits(), xcb_get_image_data(background.get()), canvas.sizeInBytes());
    }
    QPainter painter(&canvas);
    m_icon.paint(&painter, canvas.rect());
    painter.end();

    const xcb_gcontext_t context = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, context, m_window, 0, nullptr);
    xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, context, canvas.width(), canvas.height(), 0, 0, 0,
                  blends ? depthWithAlpha : m_connection.screen().root_depth, canvas.sizeInBytes(), canvas.constBits());
    xcb_free_gc(m_connection, context);
    xcb_flush(m_connection);
}

bool EmbeddedTrayIcon::nativeEventFilter(const QByteArray&, void* event, qintptr*)
{
    const auto* change = eventAs<xcb_xfixes_selection_notify_event_t>(event, m_selectionEvent);
    if (change && change->window == m_listener)
        dock();

    const auto* exposure = eventAs<xcb_expose_event_t>(event, XCB_EXPOSE);
    if (exposure && exposure->window == m_window && exposure->count == 0)
        paint();

    const auto* click = eventAs<xcb_button_release_event_t>(event, XCB_BUTTON_RELEASE);
    if (click && click->event == m_window && click->detail <= XCB_BUTTON_INDEX_3)
        Q_EMIT clicked(inLogicalPixels(deviceGeometry()));
    return false;
}

} // namespace orv
