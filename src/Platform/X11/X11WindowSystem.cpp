#include "Platform/X11/X11WindowSystem.h"

#include <QApplication>
#include <QWidget>

#include <xcb/shape.h>
#include <xcb/xfixes.h>

namespace orv {
namespace {

using x11::eventAs;

QRegion inDevicePixels(const QRegion& region, const QWindow& window)
{
    return QTransform::fromScale(window.devicePixelRatio(), window.devicePixelRatio()).map(region);
}

std::vector<xcb_rectangle_t> rectanglesOf(const QRegion& region)
{
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& part : region)
        rectangles.push_back({qint16(part.x()), qint16(part.y()), quint16(part.width()), quint16(part.height())});
    return rectangles;
}

bool isViewable(const x11::Connection& connection, xcb_window_t window)
{
    const auto attributes =
        connection.reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(connection, window));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

X11WindowSystem::X11WindowSystem(std::shared_ptr<x11::FocusHandover> handover)
    : m_handover(std::move(handover))
    , m_compositorSelection(m_connection.screenAtom("_NET_WM_CM_S"))
    , m_selectionEvent(m_connection.watchSelection(m_connection.createHelperWindow(), m_compositorSelection))
    , m_hasCompositor(m_connection.ownerOf(m_compositorSelection) != XCB_NONE)
{
    qGuiApp->installNativeEventFilter(this);
}

FocusedWindow X11WindowSystem::focusedWindow() const
{
    const xcb_window_t window = m_connection.focusedClient();
    if (window == XCB_NONE)
        return {};
    // The property holds the instance's name and then the class.
    const QByteArrayList names = m_connection.property(window, XCB_ATOM_WM_CLASS).bytes.split('\0');
    return {.id = window,
            .windowClass = QString::fromUtf8(names.value(1)),
            .belongsToOrv = m_connection.haveSameClient(window, xcb_get_setup(m_connection)->resource_id_base)};
}

void X11WindowSystem::restoreFocus(const FocusedWindow& window)
{
    m_awaitsFocus = XCB_NONE;
    if (window.isKnown() && isViewable(m_connection, window.id))
        activate(window.id);
    else if (!hasWindowManager())
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    m_connection.sync();
}

void X11WindowSystem::takeFocus(QWindow& window)
{
    m_awaitsFocus = window.winId();
    if (isViewable(m_connection, m_awaitsFocus))
        activate(std::exchange(m_awaitsFocus, XCB_NONE));
}

bool X11WindowSystem::hasWindowManager() const
{
    const auto root = m_connection.reply(xcb_get_window_attributes_reply,
                                         xcb_get_window_attributes(m_connection, m_connection.root()));
    return root && (root->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

void X11WindowSystem::setInputFocus(xcb_window_t window)
{
    m_connection.succeeded(
        xcb_set_input_focus_checked(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME));
}

void X11WindowSystem::activate(xcb_window_t window)
{
    setInputFocus(window);
    // The message claims to come from a pager because the user did ask, through a hot key that the manager never saw.
    constexpr quint32 fromPager = 2;
    m_connection.sendMessage(m_connection.root(),
                             XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, window,
                             m_connection.atom("_NET_ACTIVE_WINDOW"), {fromPager, XCB_CURRENT_TIME});

    // Qt takes a tenth of a second to believe that a window has lost the focus. One that was hidden and shown again
    // in that time would never become active, and so never hear of its next loss.
    if (QWidget* widget = QWidget::find(window); widget && widget->windowHandle() == QGuiApplication::focusWindow()) {
        QT_IGNORE_DEPRECATIONS(QApplication::setActiveWindow(widget);)
    }
}

void X11WindowSystem::setInputRegion(QWindow& window, const QRegion& region)
{
    const xcb_window_t id = window.winId();
    m_inputRegions.insert(id, inDevicePixels(region, window));
    applyInputRegion(id);
    if (isViewable(m_connection, id))
        m_inputRegions.remove(id);
}

void X11WindowSystem::applyInputRegion(xcb_window_t window)
{
    const std::vector<xcb_rectangle_t> rectangles = rectanglesOf(m_inputRegions[window]);
    xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                         rectangles.size(), rectangles.data());
    xcb_flush(m_connection);
}

void X11WindowSystem::setShape(QWindow& window, const QRegion& devicePixels)
{
    if (devicePixels.isEmpty()) {
        xcb_shape_mask(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window.winId(), 0, 0, XCB_NONE);
    } else {
        const std::vector<xcb_rectangle_t> rectangles = rectanglesOf(devicePixels);
        xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                             window.winId(), 0, 0, rectangles.size(), rectangles.data());
    }
    xcb_flush(m_connection);
}

void X11WindowSystem::setBlurRegion(QWindow& window, const QRegion& region)
{
    QList<quint32> numbers;
    for (const QRect& part : inDevicePixels(region, window))
        numbers << part.x() << part.y() << part.width() << part.height();
    // An empty list would mean the whole window.
    const xcb_atom_t name = m_connection.atom("_KDE_NET_WM_BLUR_BEHIND_REGION");
    if (numbers.isEmpty())
        xcb_delete_property(m_connection, window.winId(), name);
    else
        m_connection.setProperty(window.winId(), name, XCB_ATOM_CARDINAL, numbers);
}

void X11WindowSystem::setDarkFrame(QWindow& window, bool dark)
{
    const xcb_atom_t name = m_connection.atom("_GTK_THEME_VARIANT");
    if (dark)
        m_connection.setProperty(window.winId(), name, m_connection.atom("UTF8_STRING"), QByteArray("dark"));
    else
        xcb_delete_property(m_connection, window.winId(), name);
}

void X11WindowSystem::keepOffTaskbar(QWindow& window)
{
    // A window manager reads the states of a window as it maps it, and drops them when it is withdrawn. Qt, which
    // adds its own as it maps the window, keeps those that it finds, so these may simply be written over what a
    // hidden window has left.
    const std::array states{m_connection.atom("_NET_WM_STATE_SKIP_TASKBAR"),
                            m_connection.atom("_NET_WM_STATE_SKIP_PAGER")};
    m_connection.setProperty(window.winId(), m_connection.atom("_NET_WM_STATE"), XCB_ATOM_ATOM, states);
}

bool X11WindowSystem::isPointerButtonDown() const
{
    const auto pointer =
        m_connection.reply(xcb_query_pointer_reply, xcb_query_pointer(m_connection, m_connection.root()));
    return pointer && (pointer->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3));
}

bool X11WindowSystem::nativeEventFilter(const QByteArray&, void* event, qintptr*)
{
    // Any grab of the keyboard, such as a held hot key, is reported as a loss of the focus.
    if (const auto* loss = eventAs<xcb_focus_out_event_t>(event, XCB_FOCUS_OUT))
        return loss->mode == XCB_NOTIFY_MODE_GRAB;
    if (const auto* gain = eventAs<xcb_focus_in_event_t>(event, XCB_FOCUS_IN);
        gain && gain->detail != XCB_NOTIFY_DETAIL_POINTER && gain->mode != XCB_NOTIFY_MODE_UNGRAB)
        Q_EMIT m_handover->took(gain->event);

    if (const auto* map = eventAs<xcb_map_notify_event_t>(event, XCB_MAP_NOTIFY)) {
        // Window managers pass the shape on to their frame only when it changes after they have made one.
        if (m_inputRegions.contains(map->window))
            applyInputRegion(map->window);
        m_inputRegions.remove(map->window);
    }

    // The first exposure, unlike the map, comes when the frame around the window is visible too.
    const auto* exposure = eventAs<xcb_expose_event_t>(event, XCB_EXPOSE);
    if (exposure && exposure->window == m_awaitsFocus)
        activate(std::exchange(m_awaitsFocus, XCB_NONE));

    const auto* change = eventAs<xcb_xfixes_selection_notify_event_t>(event, m_selectionEvent);
    if (change && change->selection == m_compositorSelection && m_hasCompositor != (change->owner != XCB_NONE)) {
        m_hasCompositor = !m_hasCompositor;
        Q_EMIT compositorChanged();
    }
    return false;
}

} // namespace orv
