#pragma once

#include "Base/Async.h"
#include "Base/Result.h"
#include "Platform/Freedesktop/Variant.h"

#include <functional>

namespace orv {

/// An interface of an object on the bus.
struct BusObject {
    QByteArray service;
    QByteArray path;
    QByteArray interface;
};

/// A connection to the user's session bus on which nothing ever blocks. It uses GIO, because Qt's D-Bus connects and
/// looks up names synchronously, and so hangs the main thread on a frozen bus.
class SessionBus : public QObject {
public:
    /// Ends a subscription, watch or export when its last copy goes.
    using Registration = std::shared_ptr<void>;
    using SignalHandler = std::function<void(const Variant& arguments)>;

    /// What an exported object does. `call` gives the reply's tuple, or none for an empty one.
    struct Implementation {
        std::function<Variant(const QByteArray& method, const Variant& arguments)> call;
        std::function<Variant(const QByteArray& name)> property;
    };

    /// Starts to connect. An empty address is a bus that is not there.
    explicit SessionBus(const QByteArray& address);

    /// Continues once connecting has ended, with whether it worked. On a frozen bus it never continues.
    [[nodiscard]] Task<bool> connected() const { return m_connected.result(); }
    [[nodiscard]] bool isConnected() const { return m_connection != nullptr; }

    /// Gives the reply's tuple. The time spent on connecting counts towards `limit`.
    Task<Result<Variant>> call(BusObject object, QByteArray method, Variant arguments = {},
                               std::chrono::milliseconds limit = std::chrono::seconds(5));

    // These need the connection.
    [[nodiscard]] QByteArray uniqueName() const;
    [[nodiscard]] Registration subscribe(const BusObject& object, const char* signal, SignalHandler handler);
    /// Tells whether the service runs, now and at each change. It does not start it.
    [[nodiscard]] Registration watch(const QByteArray& service, std::function<void(bool isRunning)> handler);
    /// Exports the one interface that the introspection data `xml` describes.
    [[nodiscard]] Registration exportObject(const char* path, const char* xml, Implementation implementation);
    void emitSignal(const BusObject& object, const char* signal, const Variant& arguments = {});

private:
    Task<> send(BusObject object, QByteArray method, Variant arguments, Deferred<Result<Variant>> reply);

    std::shared_ptr<GDBusConnection> m_connection;
    Deferred<bool> m_connected;
};

} // namespace orv
