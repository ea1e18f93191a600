#include "Platform/Freedesktop/SecretServiceKeyring.h"

#include "Platform/Freedesktop/BusAddress.h"
#include "Platform/Waiting.h"

#include <libsecret/secret.h>

namespace orv {
namespace {

using Answer = Result<std::optional<QString>>;
using Operation = std::function<std::optional<QString>(SecretService*, GHashTable* attributes, GError**)>;

constexpr auto readingLimit = 3s;
constexpr auto writingLimit = 60s; // The user may have to unlock the keyring.

/// Runs `operation` in a session of its own, as a kept one would not survive a restart of the keyring. It blocks.
Answer perform(const QByteArray& service, const QByteArray& account, const Operation& operation)
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus)
        return Error{QString::fromUtf8(error->message)};
    g_dbus_connection_set_exit_on_close(bus, false);

    // The proxy queues signals for the thread that made it; they must not reach the main one.
    g_autoptr(GMainContext) context = g_main_context_new();
    g_main_context_push_thread_default(context);
    g_autoptr(GHashTable) attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("service"), const_cast<char*>(service.constData()));
    g_hash_table_insert(attributes, const_cast<char*>("account"), const_cast<char*>(account.constData()));
    std::optional<QString> value;
    if (SecretService* secrets =
            secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_NONE, nullptr, &error)) {
        value = operation(secrets, attributes, &error);
        g_object_unref(secrets);
    }
    while (g_main_context_iteration(context, false)) {}
    g_main_context_pop_thread_default(context);
    return error ? Answer(Error{QString::fromUtf8(error->message)}) : Answer(value);
}

std::optional<QString> lookUp(SecretService* secrets, GHashTable* attributes, GError** error)
{
    g_autolist(SecretItem) items =
        secret_service_search_sync(secrets, nullptr, attributes, SECRET_SEARCH_LOAD_SECRETS, nullptr, error);
    g_autoptr(SecretValue) secret = items ? secret_item_get_secret(SECRET_ITEM(items->data)) : nullptr;
    if (!secret)
        return std::nullopt;
    gsize size = 0;
    const char* bytes = secret_value_get(secret, &size);
    return g_utf8_validate_len(bytes, size, nullptr) ? std::optional(QString::fromUtf8(bytes, size)) : std::nullopt;
}

std::optional<QString> clear(SecretService* secrets, GHashTable* attributes, GError** error)
{
    secret_service_clear_sync(secrets, nullptr, attributes, nullptr, error);
    return std::nullopt;
}

Operation storing(const QString& value)
{
    return [bytes = value.toUtf8()](SecretService* secrets, GHashTable* attributes, GError** error) {
        // Storing replaces an item in the default collection only.
        clear(secrets, attributes, nullptr);
        g_autoptr(SecretValue) secret = secret_value_new(bytes.constData(), bytes.size(), "text/plain");
        secret_service_store_sync(secrets, nullptr, attributes, SECRET_COLLECTION_DEFAULT, "Orv", secret, nullptr,
                                  error);
        return std::nullopt;
    };
}

Result<> outcomeOf(const Answer& answer)
{
    return answer ? Result<>(Done{}) : answer.error();
}

} // namespace

SecretServiceKeyring::SecretServiceKeyring(const QString& service)
    : m_service(service.toUtf8())
{
}

Task<std::optional<QString>> SecretServiceKeyring::get(QString account)
{
    const std::function<Answer()> question = std::bind_front(perform, m_service, account.toUtf8(), lookUp);
    const Answer answer = co_await ask(question, readingLimit);
    co_return answer ? *answer : std::nullopt;
}

Task<Result<>> SecretServiceKeyring::set(QString value, QString account)
{
    const std::function<Answer()> question = std::bind_front(perform, m_service, account.toUtf8(), storing(value));
    co_return outcomeOf(co_await ask(question, writingLimit));
}

Task<Result<>> SecretServiceKeyring::remove(QString account)
{
    const std::function<Answer()> question = std::bind_front(perform, m_service, account.toUtf8(), clear);
    co_return outcomeOf(co_await ask(question, writingLimit));
}

Task<Answer> SecretServiceKeyring::ask(std::function<Answer()> question, std::chrono::milliseconds limit)
{
    // Without an address GIO would launch a bus.
    if (sessionBusAddress().isEmpty())
        co_return Error{"There is no session bus, and so no keyring."};
    const Error silence{"The keyring does not answer."};
    if (*m_overdue > 0)
        co_return silence;

    const Deferred<Answer> answer;
    const std::shared_ptr<int> overdue = m_overdue;
    runDetached(std::move(question), [answer, overdue](const Answer& given) {
        *overdue -= answer.isResolved();
        answer.resolve(given);
    });
    const Answer outcome = co_await resultWithin(answer, limit, silence);
    *overdue += !outcome && outcome.error() == silence;
    co_return outcome;
}

} // namespace orv
