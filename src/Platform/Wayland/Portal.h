#pragma once

#include "Platform/Freedesktop/SessionBus.h"

#include <QMap>

namespace orv {

/// One interface of the desktop portal, through which a Wayland desktop lends out what it keeps from applications.
class Portal {
public:
    using Options = QMap<QString, Variant>;

    /// How long the user gets to answer a dialog before what they asked for counts as failed.
    static constexpr auto patience = 25s;

    /// It lasts until it is closed by either side.
    struct Session {
        QString path;
        SessionBus::Registration closedSignal;

        [[nodiscard]] Variant handle() const { return Variant::of("%o", path); }
    };

    /// `name` is the last word of the interface, such as "Screenshot".
    Portal(std::shared_ptr<SessionBus> bus, const QByteArray& name);

    /// Tells the portal which application this connection is, as a program outside a sandbox must before its first
    /// call to it: without an id, GNOME refuses to bind shortcuts. Call it first; nothing need wait for it, as the bus
    /// delivers the connection's calls in order. A portal that predates this knows no such interface, and nothing
    /// changes.
    static Task<> introduce(std::shared_ptr<SessionBus> bus, QString appID);

    /// 0 when the desktop lacks the interface. It starts the portal if need be.
    Task<int> version();

    /// What the desktop answered to a request.
    struct Response {
        uint code = 0; ///< 0 when it was done, 1 when the user cancelled it, 2 when it ended otherwise.
        Variant results;
    };

    /// Calls a method that answers later, perhaps after asking the user, and gives the results. `options` becomes its
    /// last argument. A request that is not answered within `limit` is withdrawn.
    Task<Result<Variant>> request(QByteArray method, QList<Variant> arguments, Options options,
                                  std::chrono::milliseconds limit = patience);
    /// The same, with the answer as it came, whatever it was.
    Task<Result<Response>> respond(QByteArray method, QList<Variant> arguments, Options options,
                                   std::chrono::milliseconds limit = patience);
    Task<Result<Variant>> call(QByteArray method, Variant arguments);
    [[nodiscard]] SessionBus::Registration subscribe(const char* signal, SessionBus::SignalHandler handler);

    /// `onClosed` is called when the desktop ends the session.
    Task<Result<Session>> createSession(Options options, std::function<void()> onClosed);
    Task<Result<Variant>> close(const Session& session);

private:
    std::shared_ptr<SessionBus> m_bus;
    BusObject m_object;
};

} // namespace orv
