#include "Platform/Wayland/Portal.h"

#include "Base/Log.h"
#include "Platform/Waiting.h"

namespace orv {
namespace {

constexpr auto service = "org.freedesktop.portal.Desktop";
constexpr auto rootPath = "/org/freedesktop/portal/desktop";

QString newToken()
{
    static int count = 0;
    return QString("orv%1").arg(++count);
}

Variant tupleOf(const QList<Variant>& arguments, const Portal::Options& options)
{
    QList<Variant> entries;
    for (const auto& [key, value] : options.asKeyValueRange())
        entries.append(Variant::of("{%s, %v}", key, value));
    return Variant::tuple(arguments + QList{Variant::array("{sv}", entries)});
}

BusObject sessionAt(const QString& path)
{
    return {service, path.toUtf8(), "org.freedesktop.portal.Session"};
}

} // namespace

Portal::Portal(std::shared_ptr<SessionBus> bus, const QByteArray& name)
    : m_bus(std::move(bus))
    , m_object{service, rootPath, "org.freedesktop.portal." + name}
{
}

Task<> Portal::introduce(std::shared_ptr<SessionBus> bus, QString appID)
{
    const BusObject registry{service, rootPath, "org.freedesktop.host.portal.Registry"};
    const Result<Variant> reply = co_await bus->call(registry, "Register", Variant::of("(%s, @a{sv} {})", appID));
    // Where there is no portal, or no such interface, the message names it. A portal that refuses has found no
    // desktop entry of that name, which the package installs and a build run from its tree writes at start.
    if (!reply && !reply.error().message.contains("org.freedesktop."))
        logLine(QString("The desktop portal does not know Orv as %1: %2").arg(appID, reply.error().message));
}

Task<int> Portal::version()
{
    const BusObject properties{service, rootPath, "org.freedesktop.DBus.Properties"};
    const Variant name = Variant::of("(%s, 'version')", m_object.interface);
    const Result<Variant> reply = co_await m_bus->call(properties, "Get", name, patience);
    co_return reply ? std::max(1, static_cast<int>(reply->at(0).number().value_or(0))) : 0;
}

Task<Result<Variant>> Portal::request(QByteArray method, QList<Variant> arguments, Options options,
                                      std::chrono::milliseconds limit)
{
    const Result<Response> response =
        co_await respond(std::move(method), std::move(arguments), std::move(options), limit);
    if (!response)
        co_return response.error();
    if (response->code != 0)
        co_return Error{"The desktop did not allow it."};
    co_return response->results;
}

Task<Result<Portal::Response>> Portal::respond(QByteArray method, QList<Variant> arguments, Options options,
                                               std::chrono::milliseconds limit)
{
    if (!m_bus->isConnected())
        co_return Error{"There is no session bus."};

    // The answer may overtake the reply that tells where it will come from, so that place is worked out beforehand.
    const QString token = newToken();
    options.insert("handle_token", Variant::of("%s", token));
    const QByteArray sender = m_bus->uniqueName().mid(1).replace('.', '_');
    const BusObject request{service, rootPath + ("/request/" + sender) + '/' + token.toUtf8(),
                            "org.freedesktop.portal.Request"};
    const Deferred<Result<Response>> answer;
    const SessionBus::Registration subscription =
        m_bus->subscribe(request, "Response", [answer](const Variant& response) {
            answer.resolve(Response{static_cast<uint>(response.at(0).number().value_or(2)), response.at(1)});
        });

    const Variant tuple = tupleOf(arguments, options);
    const Result<Variant> accepted = co_await m_bus->call(m_object, method, tuple, patience);
    if (!accepted)
        co_return accepted.error();
    const Error silence{"The desktop did not answer."};
    const Result<Response> outcome = co_await resultWithin(answer, limit, silence);
    if (!outcome && outcome.error() == silence)
        m_bus->call(request, "Close");
    co_return outcome;
}

Task<Result<Variant>> Portal::call(QByteArray method, Variant arguments)
{
    return m_bus->call(m_object, std::move(method), std::move(arguments));
}

SessionBus::Registration Portal::subscribe(const char* signal, SessionBus::SignalHandler handler)
{
    return m_bus->subscribe(m_object, signal, std::move(handler));
}

Task<Result<Portal::Session>> Portal::createSession(Options options, std::function<void()> onClosed)
{
    if (!options.contains("session_handle_token"))
        options.insert("session_handle_token", Variant::of("%s", newToken()));
    const QList<Variant> none;
    const Result<Variant> results = co_await request("CreateSession", none, options);
    if (!results)
        co_return results.error();
    const QString path = (*results)["session_handle"].text();
    if (!g_variant_is_object_path(path.toUtf8()))
        co_return Error{"The desktop opened no session."};
    const Session session{path,
                          m_bus->subscribe(sessionAt(path), "Closed", [onClosed](const Variant&) { onClosed(); })};
    co_return session;
}

Task<Result<Variant>> Portal::close(const Session& session)
{
    return m_bus->call(sessionAt(session.path), "Close");
}

} // namespace orv
