#include "Platform/Freedesktop/SessionBus.h"

#include "Platform/Waiting.h"

namespace orv {
namespace {

template <typename T>
void destroy(gpointer data)
{
    delete static_cast<T*>(data);
}

SessionBus::Registration undoneBy(std::function<void()> undo)
{
    return {nullptr, [undo = std::move(undo)](void*) { undo(); }};
}

std::shared_ptr<GDBusConnection> connectTo(const QByteArray& address)
{
    constexpr auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                                             | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, nullptr);
    return connection ? std::shared_ptr<GDBusConnection>(connection, g_object_unref) : nullptr;
}

void deliverReply(GObject* connection, GAsyncResult* result, gpointer data)
{
    const std::unique_ptr<Deferred<Result<Variant>>> reply(static_cast<Deferred<Result<Variant>>*>(data));
    g_autoptr(GError) error = nullptr;
    const Variant tuple = Variant::adopt(g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, &error));
    if (tuple)
        return reply->resolve(tuple);
    g_dbus_error_strip_remote_error(error);
    reply->resolve(Error{QString::fromUtf8(error->message)});
}

} // namespace

SessionBus::SessionBus(const QByteArray& address)
{
    if (address.isEmpty()) {
        m_connected.resolve(false);
        return;
    }
    runDetached([address] { return connectTo(address); },
                [self = QPointer(this)](const std::shared_ptr<GDBusConnection>& connection) {
                    if (!self)
                        return;
                    self->m_connection = connection;
                    self->m_connected.resolve(connection != nullptr);
                });
}

Task<Result<Variant>> SessionBus::call(BusObject object, QByteArray method, Variant arguments,
                                       std::chrono::milliseconds limit)
{
    const Deferred<Result<Variant>> reply;
    send(std::move(object), std::move(method), std::move(arguments), reply);
    return resultWithin(reply, limit, Error{"The desktop did not answer."});
}

Task<> SessionBus::send(BusObject object, QByteArray method, Variant arguments, Deferred<Result<Variant>> reply)
{
    const bool isConnected = co_await connected();
    if (!isConnected)
        reply.resolve(Error{"There is no session bus."});
    if (reply.isResolved())
        co_return;
    g_dbus_connection_call(m_connection.get(), object.service, object.path, object.interface, method, arguments.get(),
                           nullptr, G_DBUS_CALL_FLAGS_NONE, G_MAXINT, nullptr, deliverReply, new Deferred(reply));
}

QByteArray SessionBus::uniqueName() const
{
    return g_dbus_connection_get_unique_name(m_connection.get());
}

SessionBus::Registration SessionBus::subscribe(const BusObject& object, const char* signal, SignalHandler handler)
{
    const auto deliver = [](GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* arguments,
                            gpointer data) { (*static_cast<SignalHandler*>(data))(arguments); };
    const guint id = g_dbus_connection_signal_subscribe(m_connection.get(), object.service, object.interface, signal,
                                                        object.path, nullptr, G_DBUS_SIGNAL_FLAGS_NONE, deliver,
                                                        new SignalHandler(std::move(handler)), destroy<SignalHandler>);
    return undoneBy([connection = m_connection, id] { g_dbus_connection_signal_unsubscribe(connection.get(), id); });
}

SessionBus::Registration SessionBus::watch(const QByteArray& service, std::function<void(bool)> handler)
{
    using Handler = decltype(handler);
    const guint id = g_bus_watch_name_on_connection(
        m_connection.get(), service, G_BUS_NAME_WATCHER_FLAGS_NONE,
        [](GDBusConnection*, const char*, const char*, gpointer data) { (*static_cast<Handler*>(data))(true); },
        [](GDBusConnection*, const char*, gpointer data) { (*static_cast<Handler*>(data))(false); },
        new Handler(std::move(handler)), destroy<Handler>);
    return undoneBy([id] { g_bus_unwatch_name(id); });
}

SessionBus::Registration SessionBus::exportObject(const char* path, const char* xml, Implementation implementation)
{
    static constexpr GDBusInterfaceVTable table{
        .method_call =
            [](GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* arguments,
               GDBusMethodInvocation* invocation, gpointer data) {
                const Variant reply = static_cast<Implementation*>(data)->call(method, arguments);
                g_dbus_method_invocation_return_value(invocation, reply.get());
            },
        .get_property =
            [](GDBusConnection*, const char*, const char*, const char*, const char* name, GError**, gpointer data) {
                return g_variant_ref(static_cast<Implementation*>(data)->property(name).get());
            },
    };
    g_autoptr(GDBusNodeInfo) node = g_dbus_node_info_new_for_xml(xml, nullptr);
    const guint id = g_dbus_connection_register_object(m_connection.get(), path, node->interfaces[0], &table,
                                                       new Implementation(std::move(implementation)),
                                                       destroy<Implementation>, nullptr);
    return undoneBy([connection = m_connection, id] { g_dbus_connection_unregister_object(connection.get(), id); });
}

void SessionBus::emitSignal(const BusObject& object, const char* signal, const Variant& arguments)
{
    g_dbus_connection_emit_signal(m_connection.get(), nullptr, object.path, object.interface, signal, arguments.get(),
                                  nullptr);
}

} // namespace orv
