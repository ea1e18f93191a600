#include "Platform/Wayland/PortalScreenCapture.h"

#include "Base/BuildSettings.h"

#include <QImageReader>
#include <QSettings>

namespace orv {
namespace {

/// Desktops that never ask keep no record either, so Orv remembers that it worked.
constexpr auto workedKey = "screenshotPortalWorked";

QSettings preferences()
{
    return QSettings("Orv", "Orv");
}

QImage readAndDelete(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImage picture = QImageReader(path).read();
    QFile::remove(path);
    return picture;
}

} // namespace

Screenshots::Screenshots(std::shared_ptr<SessionBus> bus)
    : m_bus(bus)
    , m_portal(bus, "Screenshot")
{
    probe();
}

Task<> Screenshots::probe()
{
    const int version = co_await m_portal.version();
    if (version == 0)
        co_return;
    const std::optional<bool> decision = co_await storedDecision();
    setStatus(decision.value_or(preferences().value(workedKey).toBool()) ? Status::Granted : Status::Grantable);
}

Task<std::optional<bool>> Screenshots::storedDecision()
{
    const BusObject store{"org.freedesktop.impl.portal.PermissionStore", "/org/freedesktop/impl/portal/PermissionStore",
                          "org.freedesktop.impl.portal.PermissionStore"};
    const Variant entry = Variant::of("('screenshot', 'screenshot')");
    const Result<Variant> reply = co_await m_bus->call(store, "Lookup", entry);
    if (!reply)
        co_return std::nullopt;
    // Started from a terminal, Orv is one of the programs without an id.
    for (const QString& application : {BuildSettings::appID.value(), QString()}) {
        if (const Variant decision = reply->at(0)[qUtf8Printable(application)].at(0))
            co_return decision.text() == "yes";
    }
    co_return std::nullopt;
}

Task<Result<>> Screenshots::request()
{
    const Result<QImage> picture = co_await take();
    co_return picture ? Result<>(Done{}) : picture.error();
}

Task<Result<QImage>> Screenshots::take()
{
    if (status() == Status::Unavailable)
        co_await probe();
    if (status() == Status::Unavailable)
        co_return Error{"This desktop has no Screenshot portal, so Orv cannot capture the screen."};

    const QList<Variant> noParentWindow{Variant::of("''")};
    const Portal::Options options{{"interactive", Variant::of("false")}};
    const Result<Variant> results = co_await m_portal.request("Screenshot", noParentWindow, options);
    preferences().setValue(workedKey, static_cast<bool>(results));
    setStatus(results ? Status::Granted : Status::Grantable);
    if (!results)
        co_return results.error();

    const auto read = [path = QUrl((*results)["uri"].text()).toLocalFile()] { return readAndDelete(path); };
    const QImage picture = co_await inBackground(read);
    if (picture.isNull())
        co_return Error{"The desktop's screenshot cannot be read."};
    co_return picture;
}

PortalScreenCapture::PortalScreenCapture(std::shared_ptr<Screenshots> screenshots)
    : m_screenshots(std::move(screenshots))
{
}

Task<Result<QImage>> PortalScreenCapture::capture(QScreen* screen, QRectF area)
{
    if (!screen)
        co_return Error{"The screen is gone."};
    QRect desktop;
    for (const QScreen* each : screen->virtualSiblings())
        desktop |= devicePixels(*each, QRect(QPoint(), each->size()));
    const QRectF wanted = devicePixels(*screen, area).translated(-desktop.topLeft());

    co_await delay(400ms); // Compositors fade a hidden window out, and tell nobody when they are done.
    const Result<QImage> picture = co_await m_screenshots->take();
    if (!picture)
        co_return picture;

    // On a scaled output the picture has more pixels than Xwayland knows of.
    const qreal scale = static_cast<qreal>(picture->width()) / desktop.width();
    const QRect cut = QRectF(wanted.topLeft() * scale, wanted.size() * scale).toRect() & picture->rect();
    if (cut.isEmpty() || std::abs(desktop.height() * scale - picture->height()) > scale + 1)
        co_return Error{"The desktop's screenshot does not show all screens."};
    co_return picture->copy(cut).convertToFormat(QImage::Format_RGB32);
}

} // namespace orv
