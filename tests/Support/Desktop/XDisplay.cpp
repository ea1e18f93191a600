#include "Support/Desktop/XDisplay.h"

#include "Support/Desktop/Waiting.h"

#include <QtEndian>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace orv {

namespace {

QImage::Format formatOf(int depth)
{
    return depth == 15 ? QImage::Format_RGB555 : QImage::Format_RGB32;
}

template <typename Reply>
auto owned(Reply* reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

quint32 wordAt(const QByteArray& bytes, int index)
{
    return bytes.size() >= (index + 1) * 4 ? qFromUnaligned<quint32>(bytes.constData() + index * 4) : 0;
}

} // namespace

XDisplay::XDisplay(const QString& name)
    : m_connection(xcb_connect(qPrintable(name), nullptr))
{
    if (xcb_connection_has_error(m_connection))
        abandon("Could not connect to the display " + name);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_root = screen->root;
    m_depth = screen->root_depth;
    m_bounds = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    readKeymap();
}

XDisplay::~XDisplay()
{
    xcb_disconnect(m_connection);
}

QList<XWindow> XDisplay::windows() const
{
    const auto focus = owned(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    QList<XWindow> windows;
    for (const quint32 frame : childrenOf(m_root)) {
        if (std::optional<XWindow> window = clientIn(frame, focus ? focus->focus : 0)) {
            window->frame = areaOf(frame);
            windows.append(*window);
        }
    }
    return windows;
}

std::optional<XWindow> XDisplay::clientIn(quint32 window, quint32 focus) const
{
    const auto attributes =
        owned(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;

    if (property(window, "WM_CLASS").isEmpty()) {
        for (const quint32 child : childrenOf(window)) {
            if (std::optional<XWindow> client = clientIn(child, focus))
                return client;
        }
        return std::nullopt;
    }

    const QByteArray title = property(window, "_NET_WM_NAME");
    const QByteArray hints = property(window, "WM_HINTS");
    const bool refusesInput = (wordAt(hints, 0) & 1) && !wordAt(hints, 1);
    return XWindow{
        .id = window,
        .title = QString::fromUtf8(title.isEmpty() ? property(window, "WM_NAME") : title),
        .area = areaOf(window),
        .process = static_cast<pid_t>(wordAt(property(window, "_NET_WM_PID"), 0)),
        .acceptsFocus = !attributes->override_redirect && !refusesInput,
        .hasFocus = window == focus || childrenOf(window).contains(focus),
    };
}

quint32 XDisplay::ownerOf(const QByteArray& selection) const
{
    const auto request = xcb_get_selection_owner(m_connection, atom(selection));
    const auto reply = owned(xcb_get_selection_owner_reply(m_connection, request, nullptr));
    return reply ? reply->owner : 0;
}

QImage XDisplay::pixels(const QRect& area) const
{
    const QRect r = area & m_bounds;
    const auto request =
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, r.x(), r.y(), r.width(), r.height(), ~0U);
    const auto reply = owned(xcb_get_image_reply(m_connection, request, nullptr));
    if (!reply)
        return {};

    // The server leaves the unused bits of a pixel undefined; the first conversion drops them.
    const qsizetype bytesPerLine = xcb_get_image_data_length(reply.get()) / std::max(r.height(), 1);
    return QImage(xcb_get_image_data(reply.get()), r.width(), r.height(), bytesPerLine, formatOf(m_depth))
        .convertToFormat(QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

void XDisplay::setWallpaper(const QImage& image)
{
    const QImage rows = image.convertToFormat(formatOf(m_depth));
    const xcb_pixmap_t pixmap = xcb_generate_id(m_connection);
    const xcb_gcontext_t context = xcb_generate_id(m_connection);
    xcb_create_pixmap(m_connection, m_depth, pixmap, m_root, rows.width(), rows.height());
    xcb_create_gc(m_connection, context, pixmap, 0, nullptr);
    for (int y = 0; y < rows.height(); ++y) {
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context, rows.width(), 1, 0, y, 0, m_depth,
                      rows.bytesPerLine(), rows.constScanLine(y));
    }
    xcb_free_gc(m_connection, context);

    xcb_change_window_attributes(m_connection, m_root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(m_connection, false, m_root, 0, 0, 0, 0);
    // Where a compositor looks for it.
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_XROOTPMAP_ID"), XCB_ATOM_PIXMAP, 32, 1,
                        &pixmap);
    synchronize();
}

void XDisplay::focus(const XWindow& window)
{
    const quint32 above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, window.id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window.id, XCB_CURRENT_TIME);
    synchronize();
}

void XDisplay::close(const XWindow& window)
{
    const xcb_client_message_event_t message{
        .response_type = XCB_CLIENT_MESSAGE,
        .format = 32,
        .window = window.id,
        .type = atom("WM_PROTOCOLS"),
        .data = {.data32 = {atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME}},
    };
    xcb_send_event(m_connection, false, window.id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    synchronize();
}

void XDisplay::readKeymap()
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto request = xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count);
    const auto reply = owned(xcb_get_keyboard_mapping_reply(m_connection, request, nullptr));

    for (int index = 0; index < count; ++index) {
        const auto code = static_cast<quint8>(setup->min_keycode + index);
        const xcb_keysym_t* levels = xcb_get_keyboard_mapping_keysyms(reply.get()) + index * reply->keysyms_per_keycode;
        if (!levels[0] && !levels[1] && index > 0)
            m_spareKeys.append(code);
        for (const int level : {0, 1}) {
            if (levels[level] && !m_keys.contains(levels[level]))
                m_keys.insert(levels[level], {code, level == 1});
        }
    }
}

XDisplay::Key XDisplay::keyFor(quint32 keysym)
{
    // A spare key is never taken back, so a program that reads its keys late still reads the right ones.
    if (!m_keys.contains(keysym)) {
        if (m_spareKeys.isEmpty())
            abandon("No spare key is left for another character. Paste long foreign texts.");
        const quint8 code = m_spareKeys.takeLast();
        const xcb_keysym_t levels[] = {keysym, keysym};
        xcb_change_keyboard_mapping(m_connection, 1, code, 2, levels);
        m_keys.insert(keysym, {code, false});
    }
    return m_keys[keysym];
}

void XDisplay::setKey(quint8 code, bool isDown)
{
    fake(isDown ? XCB_KEY_PRESS : XCB_KEY_RELEASE, code);
}

void XDisplay::setButton(quint8 button, bool isDown)
{
    fake(isDown ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, button);
}

void XDisplay::movePointer(QPoint position)
{
    fake(XCB_MOTION_NOTIFY, 0, position);
}

QPoint XDisplay::pointerPosition() const
{
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr), &std::free);
    return reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
}

void XDisplay::fake(quint8 type, quint8 detail, QPoint position)
{
    if (!xcb_get_extension_data(m_connection, &xcb_test_id)->present)
        abandon("A desktop without XTEST has no keyboard or pointer.");
    xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, m_root, position.x(), position.y(), 0);
    synchronize();
}

quint32 XDisplay::atom(const QByteArray& name) const
{
    if (!m_atoms.contains(name)) {
        const auto request = xcb_intern_atom(m_connection, false, name.size(), name.constData());
        const auto reply = owned(xcb_intern_atom_reply(m_connection, request, nullptr));
        m_atoms.insert(name, reply ? reply->atom : 0);
    }
    return m_atoms[name];
}

QByteArray XDisplay::property(quint32 window, const QByteArray& name) const
{
    const auto request = xcb_get_property(m_connection, false, window, atom(name), XCB_ATOM_ANY, 0, 1024);
    const auto reply = owned(xcb_get_property_reply(m_connection, request, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get())};
}

QList<quint32> XDisplay::childrenOf(quint32 window) const
{
    const auto tree = owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    return {first, first + tree->children_len};
}

QRect XDisplay::areaOf(quint32 window) const
{
    const auto size = owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    const auto request = xcb_translate_coordinates(m_connection, window, m_root, 0, 0);
    const auto origin = owned(xcb_translate_coordinates_reply(m_connection, request, nullptr));
    return size && origin ? QRect(origin->dst_x, origin->dst_y, size->width, size->height) : QRect();
}

void XDisplay::synchronize() const
{
    owned(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

} // namespace orv
