#include "Platform/Wayland/DataControlClipboard.h"

#include "Platform/ClipboardFormats.h"
#include "Platform/Wayland/Pipes.h"
#include "WaylandProtocols.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

namespace orv {
namespace {

DataControlClipboard& clipboardOf(void* data)
{
    return *static_cast<DataControlClipboard*>(data);
}

/// The standard data-control protocol is wlr's at its version 2 under other names, its version 1: the same requests and
/// events in the same order. Its objects are served by the same calls once its manager is bound by its own name. KWin
/// 6.7 offers it alone.
const wl_interface standardManagerInterface = [] {
    wl_interface interface = zwlr_data_control_manager_v1_interface;
    interface.name = "ext_data_control_manager_v1";
    interface.version = 1;
    return interface;
}();

const wl_interface& managerInterfaceOf(const wayland::Compositor& compositor)
{
    return compositor.offers(zwlr_data_control_manager_v1_interface) ? zwlr_data_control_manager_v1_interface
                                                                     : standardManagerInterface;
}

} // namespace

bool DataControlClipboard::isOfferedBy(const wayland::Compositor& compositor)
{
    return compositor.offers(managerInterfaceOf(compositor)) && compositor.offers(wl_seat_interface);
}

DataControlClipboard::DataControlClipboard(std::unique_ptr<wayland::Compositor> compositor,
                                           std::unique_ptr<Clipboard> xwayland)
    : m_compositor(std::move(compositor))
    , m_xwayland(std::move(xwayland))
    , m_seat(m_compositor->bind<wl_seat>(wl_seat_interface, 1))
    , m_manager(m_compositor->bind<zwlr_data_control_manager_v1>(managerInterfaceOf(*m_compositor), 2))
    , m_device(zwlr_data_control_manager_v1_get_device(m_manager.get(), m_seat.get()))
{
    listen();
    std::ignore = m_compositor->roundTrip();
    m_thread = std::thread(&DataControlClipboard::serve, this);
}

DataControlClipboard::~DataControlClipboard()
{
    ::shutdown(wl_display_get_fd(m_compositor->display()), SHUT_RDWR);
    m_thread.join();
    std::ranges::for_each(m_offers | std::views::keys, wayland::Forget());
    std::ranges::for_each(m_sources | std::views::keys, wayland::Forget());
}

void DataControlClipboard::listen()
{
    using Device = zwlr_data_control_device_v1;
    static constexpr zwlr_data_control_device_v1_listener listener{
        .introduce = [](void* self, Device*, Offer* offer) { clipboardOf(self).onIntroduced(offer); },
        .clipboard = [](void* self, Device*, Offer* offer) { clipboardOf(self).onClipboard(offer); },
        .finished = [](void*, Device*) {},
        .primary = [](void* self, Device*, Offer* offer) { clipboardOf(self).discard(offer); },
    };
    zwlr_data_control_device_v1_add_listener(m_device.get(), &listener, this);
}

void DataControlClipboard::serve()
{
    wl_display* display = m_compositor->display();
    for (pollfd input{.fd = wl_display_get_fd(display), .events = POLLIN};;) {
        if (::poll(&input, 1, -1) <= 0)
            continue;
        const std::scoped_lock lock(m_mutex);
        const bool isBroken = wl_display_prepare_read(display) == 0 && wl_display_read_events(display) < 0;
        if (isBroken || wl_display_dispatch_pending(display) < 0)
            return;
        wl_display_flush(display);
    }
}

void DataControlClipboard::onIntroduced(Offer* offer)
{
    static constexpr zwlr_data_control_offer_v1_listener listener{
        .target = [](void* targets, Offer*, const char* target) {
            static_cast<QByteArrayList*>(targets)->append(target);
        }};
    zwlr_data_control_offer_v1_add_listener(offer, &listener, &m_offers[offer]);
}

void DataControlClipboard::onClipboard(Offer* offer)
{
    discard(std::exchange(m_current, offer));
    if (m_unconfirmedWrites > 0)
        return;
    m_written.reset();
    if (offer)
        ++m_changeCount;
    QMetaObject::invokeMethod(this, &Clipboard::changed, Qt::QueuedConnection);
}

void DataControlClipboard::discard(Offer* offer)
{
    if (m_offers.erase(offer) > 0)
        zwlr_data_control_offer_v1_destroy(offer);
}

void DataControlClipboard::onSend(Source* source, const char* target, FileDescriptor pipe)
{
    const QByteArray bytes = m_sources[source].value(ClipboardFormats::formatsOf({target}).value(0));
    std::thread([pipe = std::move(pipe), bytes] { wayland::writePipe(pipe, bytes); }).detach();
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT fetched(); }, Qt::QueuedConnection);
}

DataControlClipboard::Source* DataControlClipboard::createSource(const Content& content)
{
    static constexpr zwlr_data_control_source_v1_listener listener{
        .send = [](void* self, Source* source, const char* target,
                   int pipe) { clipboardOf(self).onSend(source, target, FileDescriptor(pipe)); },
        .cancelled =
            [](void* self, Source* source) {
                clipboardOf(self).m_sources.erase(source);
                zwlr_data_control_source_v1_destroy(source);
            },
    };
    Source* source = zwlr_data_control_manager_v1_create_source(m_manager.get());
    zwlr_data_control_source_v1_add_listener(source, &listener, this);
    m_sources[source] = content;
    for (const QString& format : content.keys()) {
        for (const QByteArray& target : ClipboardFormats::targetsFor(format))
            zwlr_data_control_source_v1_offer(source, target);
    }
    return source;
}

void DataControlClipboard::write(const Content& content)
{
    // The compositor reports Orv's own change like any other, but before it answers this.
    static constexpr wl_callback_listener confirmation{.done = [](void* self, wl_callback* callback, quint32) {
        --clipboardOf(self).m_unconfirmedWrites;
        wl_callback_destroy(callback);
    }};
    {
        const std::scoped_lock lock(m_mutex);
        zwlr_data_control_device_v1_set_clipboard(m_device.get(), content.isEmpty() ? nullptr : createSource(content));
        wl_callback_add_listener(wl_display_sync(m_compositor->display()), &confirmation, this);
        wl_display_flush(m_compositor->display());
        m_written = content;
        ++m_unconfirmedWrites;
        ++m_changeCount;
    }
    Q_EMIT changed();
}

void DataControlClipboard::writeSelection(const QString& text)
{
    const std::scoped_lock lock(m_mutex);
    if (zwlr_data_control_device_v1_get_version(m_device.get()) < ZWLR_DATA_CONTROL_DEVICE_V1_SET_PRIMARY_SINCE_VERSION)
        return;
    zwlr_data_control_device_v1_set_primary(m_device.get(), createSource({{textFormat, text.toUtf8()}}));
    wl_display_flush(m_compositor->display());
}

Task<Result<QStringList>> DataControlClipboard::formats()
{
    // The compositor has told them, so the owner has nothing to answer.
    const std::scoped_lock lock(m_mutex);
    if (m_written)
        co_return m_written->keys();
    co_return m_current ? ClipboardFormats::formatsOf(m_offers[m_current]) : QStringList();
}

FileDescriptor DataControlClipboard::request(const QString& format)
{
    const auto target = m_current ? ClipboardFormats::targetFor(format, m_offers[m_current]) : std::nullopt;
    std::array<int, 2> ends{};
    if (!target || ::pipe2(ends.data(), O_CLOEXEC) != 0)
        return FileDescriptor();
    const FileDescriptor ownersEnd(ends[1]);
    zwlr_data_control_offer_v1_receive(m_current, *target, ownersEnd.get());
    wl_display_flush(m_compositor->display());
    return FileDescriptor(ends[0]);
}

Task<Result<std::optional<QByteArray>>> DataControlClipboard::read(QString format)
{
    std::unique_lock lock(m_mutex);
    if (m_written)
        co_return m_written->contains(format) ? std::optional(m_written->value(format)) : std::nullopt;
    const auto pipe = std::make_shared<FileDescriptor>(request(format));
    lock.unlock();

    if (!pipe->isOpen())
        co_return std::optional<QByteArray>();
    const auto drain = [pipe] { return wayland::readPipe(*pipe); };
    co_return co_await inBackground(drain);
}

} // namespace orv
