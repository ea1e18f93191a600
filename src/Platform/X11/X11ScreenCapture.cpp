#include "Platform/X11/X11ScreenCapture.h"

#include "Platform/X11/CatchUp.h"

#include <QDeadlineTimer>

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

/// A hidden window is gone only when the window manager has dropped its frame, and the compositor has faded it out or
/// the windows below have redrawn themselves. Nothing announces that, so this waits for the picture to come to rest.
QImage readSettledPixels(const QRect& area)
{
    x11::Connection connection;
    x11::waitForWindowManager(connection);
    QList<xcb_window_t> painters =
        connection.property(connection.root(), connection.atom("_NET_CLIENT_LIST")).numbers();
    painters.append(connection.ownerOf(connection.screenAtom("_NET_WM_CM_S")));

    const QDeadlineTimer deadline(700ms); // A video never rests.
    QImage picture = readPixels(connection, area);
    for (QImage earlier; picture != earlier && !deadline.hasExpired();) {
        std::this_thread::sleep_for(60ms);
        x11::waitUntilIdle(connection, painters, 300ms);
        earlier = std::exchange(picture, readPixels(connection, area));
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

Task<Result<QImage>> X11ScreenCapture::capture(QScreen* screen, QRectF area)
{
    if (!screen)
        co_return Error{"The screen is gone."};
    x11::Connection::ofQt().sync();
    const auto read = [pixels = devicePixels(*screen, area)] { return readSettledPixels(pixels); };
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
