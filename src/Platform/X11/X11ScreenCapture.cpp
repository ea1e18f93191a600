#include "Platform/X11/X11ScreenCapture.h"

#include "Base/Async.h"
#include "Platform/X11/CatchUp.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThreadPool>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <mutex>
#include <thread>

namespace orv {
namespace {

QImage readPixels(const x11::Connection& connection, QRect area)
{
    const auto root = connection.reply(xcb_get_geometry_reply, xcb_get_geometry(connection, connection.root()));
    area &= root ? QRect(0, 0, root->width, root->height) : QRect();
    if (area.isEmpty())
        return {};
    const auto pixels = connection.reply(xcb_get_image_reply,
                                         xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, connection.root(),
                                                       area.x(), area.y(), area.width(), area.height(), ~0U));
    static const QHash<int, QImage::Format> formatOfDepth{
        {16, QImage::Format_RGB16}, {24, QImage::Format_RGB32}, {30, QImage::Format_RGB30}, {32, QImage::Format_RGB32}};
    if (!pixels || !formatOfDepth.contains(pixels->depth))
        return {};

    // The server leaves the unused byte of each pixel undefined; the conversion drops it.
    const qsizetype bytesPerLine = xcb_get_image_data_length(pixels.get()) / area.height();
    return QImage(xcb_get_image_data(pixels.get()), area.width(), area.height(), bytesPerLine,
                  formatOfDepth[pixels->depth])
        .convertToFormat(QImage::Format_RGB888);
}

/// Where Orv's windows hid, in device pixels, until the screen has come to rest there.
struct Unsettled {
    std::mutex mutex;
    QRect area;
    bool isSettling = false;
    /// Set as the application quits, when every window hides and nothing needs a picture any more.
    std::atomic<bool> isQuitting = false;
};

/// A hidden window is gone only when the window manager has dropped its frame, and the compositor has faded it out or
/// the windows below have redrawn themselves. Nothing announces that, so this waits for the picture of where it was to
/// come to rest. Windows that hide meanwhile add their place to the watch.
void settle(const std::shared_ptr<Unsettled>& unsettled)
{
    x11::Connection connection;
    x11::waitForWindowManager(connection);
    QList<xcb_window_t> painters =
        connection.property(connection.root(), connection.atom("_NET_CLIENT_LIST")).numbers();
    painters.append(connection.ownerOf(connection.screenAtom("_NET_WM_CM_S")));
    const auto watched = [&] {
        const std::scoped_lock lock(unsettled->mutex);
        return unsettled->area;
    };

    const QDeadlineTimer deadline(700ms); // A video never rests.
    QRect area = watched();
    QImage picture = readPixels(connection, area);
    for (QImage earlier;;) {
        if (unsettled->isQuitting) {
            const std::scoped_lock lock(unsettled->mutex);
            unsettled->isSettling = false;
            return;
        }
        if (picture == earlier || deadline.hasExpired()) {
            const std::scoped_lock lock(unsettled->mutex);
            if (unsettled->area == area || deadline.hasExpired()) {
                unsettled->area = {};
                unsettled->isSettling = false;
                return;
            }
        }
        std::this_thread::sleep_for(60ms);
        x11::waitUntilIdle(connection, painters, 300ms);
        if (const QRect now = watched(); now != area) {
            area = now;
            picture = {};
        }
        earlier = std::exchange(picture, readPixels(connection, area));
    }
}

/// One thread settles every hidden window's place. The pictures it reads are large and many, and on a thread of its
/// own they reuse one arena of the allocator's rather than growing that of each pool thread in turn.
QThreadPool& settler()
{
    static QThreadPool* pool = makeSerialPool();
    return *pool;
}

} // namespace

/// Learns where the application's windows hide, and settles the screen there in the background. A picture taken
/// long after, as a hot key from another program asks for, need not wait for anything.
class X11ScreenCapture::HiddenWindows : public QObject {
public:
    HiddenWindows()
    {
        qApp->installEventFilter(this);
        // The settling thread outlives the application otherwise, and reads the screen while it is torn down.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
            m_unsettled->isQuitting = true;
            m_settling.waitForFinished();
        });
    }

    /// Ready once the places of the windows that hid so far have come to rest.
    QFuture<void> settled()
    {
        startSettling();
        return m_settling;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide)
            return false;
        if (const auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow() && widget->screen())
            noteHidden(*widget->screen(), widget->frameGeometry());
        else if (const auto* window = qobject_cast<QWindow*>(watched);
                 window && window->isTopLevel() && window->screen())
            noteHidden(*window->screen(), window->frameGeometry());
        return false;
    }

private:
    void noteHidden(const QScreen& screen, const QRect& frame)
    {
        // Room for the shadow that a compositor draws around it.
        constexpr int shadow = 64;
        m_hidden |= devicePixels(screen, frame.translated(-screen.geometry().topLeft()))
                        .adjusted(-shadow, -shadow, shadow, shadow);
        // The window is unmapped once this event has been dealt with.
        QMetaObject::invokeMethod(this, &HiddenWindows::startSettling, Qt::QueuedConnection);
    }

    void startSettling()
    {
        if (m_hidden.isEmpty() || m_unsettled->isQuitting)
            return;
        // The other connection sees the screen only as it is after Qt's requests so far.
        x11::Connection::ofQt().sync();
        const std::scoped_lock lock(m_unsettled->mutex);
        m_unsettled->area |= std::exchange(m_hidden, {});
        if (!std::exchange(m_unsettled->isSettling, true))
            m_settling = QtConcurrent::run(&settler(), [unsettled = m_unsettled] { settle(unsettled); });
    }

    QRect m_hidden;
    std::shared_ptr<Unsettled> m_unsettled = std::make_shared<Unsettled>();
    QFuture<void> m_settling; // Empty, and so finished, until the first window hides.
};

X11ScreenCapture::X11ScreenCapture()
    : m_hidden(std::make_unique<HiddenWindows>())
{
}

X11ScreenCapture::~X11ScreenCapture() = default;

Task<Result<QImage>> X11ScreenCapture::capture(QScreen* screen, QRectF area)
{
    if (!screen)
        co_return Error{"The screen is gone."};
    QFuture<void> settled = m_hidden->settled();
    co_await settled;
    const auto read = [pixels = devicePixels(*screen, area)] {
        const x11::Connection connection;
        return readPixels(connection, pixels).convertToFormat(QImage::Format_RGB32);
    };
    const QImage picture = co_await inBackground(read);
    if (picture.isNull())
        co_return Error{"The X server gave no picture of the screen."};
    co_return picture;
}

bool X11ScreenCapture::isAllowed()
{
    return !readPixels(x11::Connection::ofQt(), QRect(0, 0, 1, 1)).isNull();
}

} // namespace orv
