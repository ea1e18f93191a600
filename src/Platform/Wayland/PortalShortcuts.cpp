#include "Platform/Wayland/PortalShortcuts.h"

#include "Base/BuildSettings.h"
#include "Base/Log.h"
#include "Platform/X11/Connection.h"

#include <xkbcommon/xkbcommon.h>

namespace orv {
namespace {

/// KDE lists the shortcuts of a program without an id under this.
constexpr auto sessionToken = "Orv";

/// A held key repeats its activation on some desktops, and not all of them tell of its release.
constexpr auto longestRepeatDelay = 700ms;

/// Such as "CTRL+ALT+k". The key is named as on a US keyboard, which is how Orv shows it.
QString triggerOf(const KeyChord& chord, xkb_keymap* keymap)
{
    static constexpr std::pair<Qt::KeyboardModifier, const char*> modifierNames[] = {{Qt::ControlModifier, "CTRL+"},
                                                                                     {Qt::AltModifier, "ALT+"},
                                                                                     {Qt::ShiftModifier, "SHIFT+"},
                                                                                     {Qt::MetaModifier, "LOGO+"}};
    const xkb_keysym_t* symbols = nullptr;
    if (!keymap || xkb_keymap_key_get_syms_by_level(keymap, chord.evdevCode + x11::evdevOffset, 0, 0, &symbols) < 1)
        return {};
    std::array<char, 64> key{};
    xkb_keysym_get_name(symbols[0], key.data(), key.size());

    QString trigger;
    for (const auto& [modifier, name] : modifierNames)
        trigger += chord.modifiers.testFlag(modifier) ? name : "";
    return trigger + key.data();
}

/// Desktops remember a combination for each id and then ignore the preferred one, so a new combination needs a new id.
QString portalID(const GlobalShortcuts::Shortcut& shortcut)
{
    return QString("%1:%2:%3")
        .arg(shortcut.id)
        .arg(shortcut.chord.evdevCode)
        .arg(shortcut.chord.modifiers.toInt(), 0, 16);
}

/// Plasma 5 binds the shortcuts that a session is created with. Its BindShortcuts only opens System Settings.
bool bindsOnCreation()
{
    return qgetenv("KDE_SESSION_VERSION") == "5";
}

/// Plasma 5 also keeps the combinations of ids that are no longer bound, and gives them to no other.
Task<> dropOtherShortcutsFromPlasma(std::shared_ptr<SessionBus> bus, QList<GlobalShortcuts::Shortcut> kept)
{
    const BusObject registry{"org.kde.kglobalaccel", "/kglobalaccel", "org.kde.KGlobalAccel"};
    const QStringList components{sessionToken, BuildSettings::appID.value()};
    for (const QString& component : components) {
        const Variant owner = Variant::of("([%s, '', '', ''],)", component);
        const Result<Variant> listed = co_await bus->call(registry, "allActionsForComponent", owner);
        const QList<Variant> actions = listed ? listed->at(0).elements() : QList<Variant>();
        for (const Variant& action : actions) {
            const Variant name = Variant::of("(%s, %s)", component, action.at(1).text());
            if (std::ranges::count(kept, action.at(1).text(), portalID) == 0)
                std::ignore = co_await bus->call(registry, "unregister", name);
        }
    }
}

Variant describe(const QList<GlobalShortcuts::Shortcut>& shortcuts)
{
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), xkb_context_unref);
    const xkb_rule_names us{.layout = "us"};
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        context ? xkb_keymap_new_from_names(context.get(), &us, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr,
        xkb_keymap_unref);

    QList<Variant> entries;
    for (const GlobalShortcuts::Shortcut& shortcut : shortcuts) {
        entries.append(Variant::of("(%s, {'description': <%s>, 'preferred_trigger': <%s>})", portalID(shortcut),
                                   shortcut.description, triggerOf(shortcut.chord, keymap.get())));
    }
    return Variant::array("(sa{sv})", entries);
}

} // namespace

PortalShortcuts::PortalShortcuts(std::shared_ptr<SessionBus> bus)
    : m_bus(bus)
    , m_portal(bus, "GlobalShortcuts")
{
    m_updateSoon.setSingleShot(true);
    m_updateSoon.callOnTimeout(this, [this] { update(); });
}

void PortalShortcuts::bind(const Shortcut& shortcut)
{
    unbind(shortcut.id);
    if (std::ranges::count(m_wanted, shortcut.chord, &Shortcut::chord) > 0) {
        Q_EMIT refused(shortcut.id);
        return;
    }
    m_wanted.insert(shortcut.id, shortcut);
    m_updateSoon.start(0);
}

bool PortalShortcuts::hasNewShortcuts() const
{
    return std::ranges::any_of(
        m_wanted, [this](const Shortcut& wanted) { return m_given.value(wanted.id).chord != wanted.chord; });
}

Task<> PortalShortcuts::update()
{
    const Turnstile::Turn turn = co_await m_updates.enter();
    if (!m_isAvailable) {
        const int version = co_await m_portal.version();
        m_isAvailable = version > 0;
        if (!*m_isAvailable) {
            logLine("This desktop gives out no global shortcuts. Bind keys to \"orv --press <id>\" in its settings.");
            Q_EMIT unavailable();
        }
    }
    if (!*m_isAvailable || !hasNewShortcuts())
        co_return;

    m_given = m_wanted;
    const Variant shortcuts = describe(m_given.values());
    Result<Variant> results = co_await openSession(shortcuts);
    // GNOME 48 answers a binding that it made with any code at all, so its session is asked what it holds.
    if (!results && m_session && !bindsOnCreation()) {
        const QList<Variant> session{m_session->handle()};
        const Portal::Options none;
        Result<Variant> listed = co_await m_portal.request("ListShortcuts", session, none);
        if (listed && !(*listed)["shortcuts"].elements().isEmpty())
            results = std::move(listed);
    }
    if (!results) {
        logLine("The global shortcuts were not bound: " + results.error().message);
        Q_EMIT unavailable();
        co_return;
    }
    const QList<Variant> bound = (*results)["shortcuts"].elements();
    for (const Shortcut& shortcut : m_given.values()) {
        if (std::ranges::none_of(bound, [&](const Variant& entry) { return entry.at(0).text() == portalID(shortcut); }))
            Q_EMIT refused(shortcut.id);
    }
}

Task<Result<Variant>> PortalShortcuts::openSession(Variant shortcuts)
{
    if (const std::optional<Portal::Session> earlier = std::exchange(m_session, std::nullopt))
        std::ignore = co_await m_portal.close(*earlier);

    if (bindsOnCreation())
        co_await dropOtherShortcutsFromPlasma(m_bus, m_given.values());

    const Portal::Options options{{"shortcuts", shortcuts}, {"session_handle_token", Variant::of("%s", sessionToken)}};
    const std::function<void()> onClosed = [this] { m_given.clear(); };
    const Result<Portal::Session> session = co_await m_portal.createSession(options, onClosed);
    if (!session)
        co_return session.error();
    m_session = *session;
    m_keySignals = {m_portal.subscribe("Activated", [this](const Variant& arguments) { onKey(arguments, true); }),
                    m_portal.subscribe("Deactivated", [this](const Variant& arguments) { onKey(arguments, false); })};

    QList<Variant> arguments{session->handle()};
    const Portal::Options none;
    if (bindsOnCreation())
        co_return co_await m_portal.request("ListShortcuts", arguments, none);
    arguments << shortcuts << Variant::of("''");
    co_return co_await m_portal.request("BindShortcuts", arguments, none, 10min);
}

void PortalShortcuts::onKey(const Variant& arguments, bool isDown)
{
    const QString id = arguments.at(1).text().section(':', 0, 0);
    if (!m_session || arguments.at(0).text() != m_session->path)
        return;
    const bool isRepeat = id == m_heldID && !m_repeatsUntil.hasExpired();
    m_heldID = isDown ? id : QString();
    m_repeatsUntil.setRemainingTime(longestRepeatDelay);
    if (isDown && !isRepeat && m_wanted.contains(id) && portalID(m_wanted[id]) == arguments.at(1).text())
        Q_EMIT pressed(id);
}

} // namespace orv
