#include "Platform/Wayland/RemoteDesktop.h"

#include <linux/input-event-codes.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace orv {
namespace {

constexpr auto tokenAccount = "remote-desktop-consent";
constexpr quint32 keyboardDevice = 1;
constexpr quint32 persistUntilRevoked = 2;
constexpr int firstVersionThatRemembers = 2;

/// Keys that are in the same place in every layout, and that not every desktop finds by their symbol.
const QHash<Keysym, int> fixedKeys{{XKB_KEY_Return, KEY_ENTER},
                                   {XKB_KEY_Tab, KEY_TAB},
                                   {XKB_KEY_Insert, KEY_INSERT},
                                   {XKB_KEY_BackSpace, KEY_BACKSPACE},
                                   {XKB_KEY_Shift_L, KEY_LEFTSHIFT}};

} // namespace

/// A key is known by its code, or by a symbol that the portal finds in a layout of its own choosing.
struct RemoteDesktop::KeyChange {
    quint32 key;
    bool isCode;
    bool isDown;

    /// The changes that press `key` while `modifier` is held, where that is not 0.
    static void append(std::vector<KeyChange>& changes, quint32 key, quint32 modifier, bool isCode)
    {
        for (const KeyChange change : {KeyChange{modifier, isCode, true}, KeyChange{key, isCode, true},
                                       KeyChange{key, isCode, false}, KeyChange{modifier, isCode, false}})
            if (change.key != 0)
                changes.push_back(change);
    }
};

RemoteDesktop::RemoteDesktop(std::shared_ptr<SessionBus> bus, Keyring& keyring)
    : m_portal(std::move(bus), "RemoteDesktop")
    , m_keyring(keyring)
{
    probe();
}

bool RemoteDesktop::isRemembered() const
{
    return m_version >= firstVersionThatRemembers;
}

Task<> RemoteDesktop::probe()
{
    const Turnstile::Turn turn = co_await m_requests.enter();
    if (m_version > 0)
        co_return;
    m_version = co_await m_portal.version();
    if (isRemembered()) {
        const std::optional<QString> token = co_await m_keyring.get(tokenAccount);
        m_restoreToken = token.value_or(QString());
    }
    if (m_version > 0)
        setStatus(m_restoreToken.isEmpty() ? Status::Grantable : Status::Granted);
}

Task<Result<>> RemoteDesktop::request()
{
    co_await probe();
    const Turnstile::Turn turn = co_await m_requests.enter();
    if (m_version == 0)
        co_return Error{
            "This desktop has neither a virtual keyboard nor the RemoteDesktop portal, so Orv cannot press keys."};
    if (m_session)
        co_return Done{};

    const Portal::Options none;
    const std::function<void()> onClosed = [this] { forgetSession(); };
    const Result<Portal::Session> session = co_await m_portal.createSession(none, onClosed);
    if (!session)
        co_return session.error();
    const Result<> started = co_await start(*session);
    if (started) {
        m_session = *session;
        setStatus(Status::Granted);
        co_await delay(400ms); // The focus is still on its way back from the desktop's dialog.
    } else {
        m_portal.close(*session);
        forgetSession();
    }
    co_return started;
}

Task<Result<>> RemoteDesktop::start(Portal::Session session)
{
    Portal::Options wishes{{"types", Variant::of("%u", keyboardDevice)}};
    if (isRemembered())
        wishes.insert("persist_mode", Variant::of("%u", persistUntilRevoked));
    // A token is good for one use.
    if (!m_restoreToken.isEmpty()) {
        wishes.insert("restore_token", Variant::of("%s", std::exchange(m_restoreToken, {})));
        // Should the keyring fail, the spent token is refused next time, and the portal asks again.
        std::ignore = co_await m_keyring.remove(tokenAccount);
    }
    QList<Variant> arguments{session.handle()};
    const Result<Variant> selected = co_await m_portal.request("SelectDevices", arguments, wishes);
    if (!selected)
        co_return selected.error();

    arguments.append(Variant::of("''"));
    const Portal::Options none;
    const Result<Variant> results = co_await m_portal.request("Start", arguments, none);
    if (!results)
        co_return results.error();
    if (!(static_cast<quint32>((*results)["devices"].number().value_or(0)) & keyboardDevice))
        co_return Error{"The desktop did not allow the keyboard."};

    m_restoreToken = (*results)["restore_token"].text();
    if (!m_restoreToken.isEmpty())
        m_keyring.set(m_restoreToken, tokenAccount);
    co_return Done{};
}

void RemoteDesktop::forgetSession()
{
    m_session.reset();
    setStatus(Status::Grantable);
}

Task<Result<Variant>> RemoteDesktop::setKey(KeyChange change)
{
    const bool isFixed = !change.isCode && fixedKeys.contains(change.key);
    const int key = change.isCode ? int(change.key) : fixedKeys.value(change.key, int(change.key));
    const Variant arguments = Variant::of("(%o, @a{sv} {}, %i, %u)", m_session->path, key, change.isDown);
    return m_portal.call(change.isCode || isFixed ? "NotifyKeyboardKeycode" : "NotifyKeyboardKeysym", arguments);
}

Task<Result<>> RemoteDesktop::press(Keystrokes strokes)
{
    std::vector<KeyChange> changes;
    for (const auto [symbol, modifier] : strokes)
        KeyChange::append(changes, symbol, modifier, false);
    return change(std::move(changes));
}

Task<Result<>> RemoteDesktop::press(std::vector<KeyCodeStroke> strokes)
{
    std::vector<KeyChange> changes;
    for (const auto [code, modifier] : strokes)
        KeyChange::append(changes, quint32(code), quint32(modifier), true);
    return change(std::move(changes));
}

Task<Result<>> RemoteDesktop::pressHolding(Keystroke stroke, Deferred<bool> taken, std::chrono::milliseconds limit)
{
    std::vector<KeyChange> changes;
    KeyChange::append(changes, stroke.symbol, stroke.modifier, false);
    const std::optional<KeyChange> letGo = stroke.modifier != 0 ? std::optional(changes.back()) : std::nullopt;
    if (letGo)
        changes.pop_back();
    const Result<> pressed = co_await change(std::move(changes));
    if (!pressed || !letGo)
        co_return pressed;
    co_await resultWithin(taken, limit, false);
    std::vector<KeyChange> release{*letGo};
    co_return co_await change(std::move(release));
}

Task<Result<>> RemoteDesktop::change(std::vector<KeyChange> changes)
{
    // The portal serves calls on several threads, and would swap two that are under way together.
    for (const KeyChange change : changes) {
        if (!m_session)
            co_return Error{"The desktop has taken the keyboard back."};
        const Result<Variant> reply = co_await setKey(change);
        if (reply)
            continue;
        // Ending the session also lets go of its keys.
        if (m_session)
            m_portal.close(*m_session);
        forgetSession();
        co_return reply.error();
    }
    co_return Done{};
}

} // namespace orv
