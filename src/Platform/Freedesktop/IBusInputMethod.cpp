#include "Platform/Freedesktop/IBusInputMethod.h"

namespace orv {
namespace {

const BusObject daemonObject{"org.freedesktop.IBus", "/org/freedesktop/IBus", "org.freedesktop.IBus"};
const BusObject properties{"org.freedesktop.IBus", "/org/freedesktop/IBus", "org.freedesktop.DBus.Properties"};
constexpr auto callLimit = 2s;

/// Where IBus's description of an engine has its name and its layout.
enum EngineField : size_t { name = 2, layout = 9, layoutVariant = 14 };

} // namespace

IBusInputMethod::IBusInputMethod(std::function<std::optional<ibus::Layout>()> layout, Keys keys,
                                 QProcessEnvironment environment)
    : m_layout(std::move(layout))
    , m_keys(keys)
    , m_environment(std::move(environment))
{
}

Result<std::shared_ptr<SessionBus>> IBusInputMethod::bus()
{
    const std::optional<ibus::Daemon> daemon = ibus::findDaemon(m_environment);
    if (!daemon)
        return Error{"IBus has ended."};
    // A daemon that starts again listens at another address.
    if (!m_bus || daemon->address != m_address) {
        m_address = daemon->address;
        m_bus = std::make_shared<SessionBus>(m_address);
    }
    return m_bus;
}

Task<Result<Variant>> IBusInputMethod::call(QByteArray method, Variant arguments)
{
    const Result<std::shared_ptr<SessionBus>> connection = bus();
    if (!connection)
        co_return connection.error();
    // The bus stays alive for the call, even where the daemon is replaced meanwhile.
    const std::shared_ptr<SessionBus> kept = *connection;
    const bool isProperty = method == "Get";
    co_return co_await kept->call(isProperty ? properties : daemonObject, std::move(method), std::move(arguments),
                                  callLimit);
}

/// Empty while no engine was ever chosen: IBus then hands every key on.
Task<Result<QString>> IBusInputMethod::globalEngine()
{
    const Result<Variant> reply = co_await call("Get", Variant::of("(%s, %s)", daemonObject.interface, "GlobalEngine"));
    if (!reply && reply.error().message.contains("No global engine"))
        co_return QString();
    if (!reply)
        co_return reply.error();
    co_return reply->at(0).at(EngineField::name).text();
}

Task<Result<std::optional<InputMethodFramework::State>>> IBusInputMethod::state()
{
    // Without a daemon there is nothing to ask, and no bus that might be frozen.
    if (!ibus::findDaemon(m_environment))
        co_return std::optional<State>();
    const Result<QString> engine = co_await globalEngine();
    if (!engine)
        co_return engine.error();
    co_return std::optional<State>(State{.engine = *engine,
                                         .composes = !engine->isEmpty() && ibus::composes(*engine),
                                         .relaysKeys = m_keys == Keys::FromTheDesktop});
}

Task<Result<>> IBusInputMethod::stepAside()
{
    const std::optional<ibus::Layout> layout = m_layout();
    if (!layout)
        co_return Error{"The keyboard layout is not known."};
    if (!m_layoutEngine || m_layoutEngine->first != *layout) {
        const Result<Variant> reply = co_await call("Get", Variant::of("(%s, %s)", daemonObject.interface, "Engines"));
        if (!reply)
            co_return reply.error();
        QList<ibus::Engine> engines;
        for (const Variant& engine : reply->at(0).elements())
            engines.append({.name = engine.at(EngineField::name).text(),
                            .layout = {.name = engine.at(EngineField::layout).text(),
                                       .variant = engine.at(EngineField::layoutVariant).text()}});
        const std::optional<QString> name = ibus::engineFor(*layout, engines);
        if (!name)
            co_return Error{QString("IBus has no engine for the layout %1(%2).").arg(layout->name, layout->variant)};
        m_layoutEngine.emplace(*layout, *name);
    }
    co_return co_await switchTo(m_layoutEngine->second);
}

Task<Result<>> IBusInputMethod::restore(State state)
{
    return switchTo(std::move(state.engine));
}

Task<Result<>> IBusInputMethod::switchTo(QString engine)
{
    const Result<Variant> reply = co_await call("SetGlobalEngine", Variant::of("(%s,)", engine));
    if (!reply)
        co_return reply.error();
    const Result<QString> now = co_await globalEngine();
    if (!now)
        co_return now.error();
    if (*now != engine)
        co_return Error{"IBus kept " + *now + "."};
    co_return Done{};
}

} // namespace orv
