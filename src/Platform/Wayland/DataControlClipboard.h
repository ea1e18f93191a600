#pragma once

#include "Platform/Clipboard.h"
#include "Platform/FileDescriptor.h"
#include "Platform/Wayland/Compositor.h"

#include <map>
#include <mutex>
#include <thread>

struct zwlr_data_control_device_v1;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;

namespace orv {

/// The Wayland clipboard through the data-control protocol, which works without the focus. The compositor is served on
/// a thread of its own, because a paste into one of Orv's own fields blocks the main thread until it is answered.
class DataControlClipboard : public Clipboard {
public:
    [[nodiscard]] static bool isOfferedBy(const wayland::Compositor& compositor);

    /// Wayland does not tell who owns the selection, so `xwayland` answers for that.
    DataControlClipboard(std::unique_ptr<wayland::Compositor> compositor, std::unique_ptr<Clipboard> xwayland);
    ~DataControlClipboard() override;

    Task<Result<QStringList>> formats() override;
    Task<Result<std::optional<QByteArray>>> read(QString format) override;
    void write(const Content& content) override;
    quint64 changeCount() const override { return m_changeCount; }
    Task<std::optional<QString>> selectionOfFocusedWindow() override { return m_xwayland->selectionOfFocusedWindow(); }
    /// Orv's own windows live on Xwayland, which hands them the Wayland selection as PRIMARY.
    Task<std::optional<QString>> readSelection() override { return m_xwayland->readSelection(); }
    /// Drops on them come through Xwayland too.
    Task<std::optional<QString>> readDrop(WId window, QStringList formats) override
    {
        return m_xwayland->readDrop(window, std::move(formats));
    }
    void writeSelection(const QString& text) override;

private:
    using Offer = zwlr_data_control_offer_v1;
    using Source = zwlr_data_control_source_v1;

    void listen();
    void serve();
    void onIntroduced(Offer* offer);
    void onClipboard(Offer* offer);
    void onSend(Source* source, const char* target, FileDescriptor pipe);
    void discard(Offer* offer);
    Source* createSource(const Content& content);
    FileDescriptor request(const QString& format);

    std::unique_ptr<wayland::Compositor> m_compositor;
    std::unique_ptr<Clipboard> m_xwayland;
    wayland::Proxy<wl_seat> m_seat;
    wayland::Proxy<zwlr_data_control_manager_v1> m_manager;
    wayland::Proxy<zwlr_data_control_device_v1> m_device;
    std::atomic<quint64> m_changeCount = 0;

    /// Held while events are dispatched, and by the main thread around whatever follows.
    std::mutex m_mutex;
    std::map<Offer*, QByteArrayList> m_offers;
    std::map<Source*, Content> m_sources;
    Offer* m_current = nullptr;
    /// What Orv wrote, from then until somebody else copies.
    std::optional<Content> m_written;
    int m_unconfirmedWrites = 0;

    std::thread m_thread;
};

} // namespace orv
