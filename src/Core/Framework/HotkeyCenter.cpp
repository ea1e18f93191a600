#include "Core/Framework/HotkeyCenter.h"

#include "Base/Log.h"
#include "Platform/Desktop.h"

namespace orv {

HotkeyCenter::HotkeyCenter(SettingsStore& store, ToolRegistry& registry, GlobalShortcuts& shortcuts)
    : m_store(store)
    , m_registry(registry)
    , m_shortcuts(shortcuts)
{
    connect(&registry, &ToolRegistry::enabledChanged, this, &HotkeyCenter::updateRegistration);
    connect(&shortcuts, &GlobalShortcuts::refused, this, &HotkeyCenter::noteRefusal);
    connect(&shortcuts, &GlobalShortcuts::pressed, this, [this](const QString& id) { std::ignore = handlePress(id); });
}

HotkeyCenter& HotkeyCenter::shared()
{
    static auto* center =
        new HotkeyCenter(SettingsStore::shared(), ToolRegistry::shared(), *Desktop::shared().shortcuts);
    return *center;
}

void HotkeyCenter::bootstrap()
{
    m_store.update([this](AppSettings& settings) {
        for (const Tool* tool : m_registry.registered()) {
            const std::optional<Hotkey>& fallback = tool->defaultHotkey();
            if (fallback && !settings.hotkeys.contains(tool->id()) && !conflictingToolID(*fallback, tool->id()))
                settings.hotkeys.insert(tool->id(), *fallback);
        }
    });
    resumeAll();
    Q_EMIT changed();
}

void HotkeyCenter::registerAction(const Action& action)
{
    m_actions.insert(action.id, action);
    for (const QString& toolID : bindings().keys(action.hotkey))
        updateRegistration(toolID);
    claim(action.id, action.description, action.hotkey);
}

std::optional<Hotkey> HotkeyCenter::binding(const QString& toolID) const
{
    return bindings().contains(toolID) ? std::optional(bindings().value(toolID)) : std::nullopt;
}

QString HotkeyCenter::display(const QString& toolID) const
{
    const std::optional<Hotkey> hotkey = binding(toolID);
    return hotkey ? hotkey->display() : QString();
}

std::optional<QString> HotkeyCenter::conflictingToolID(const Hotkey& hotkey, const QString& excluding) const
{
    QStringList holders = bindings().keys(hotkey);
    holders.removeAll(excluding);
    return holders.isEmpty() ? std::nullopt : std::optional(holders.first());
}

const HotkeyCenter::Action* HotkeyCenter::actionHolding(const QString& toolID) const
{
    const std::optional<Hotkey> hotkey = binding(toolID);
    const auto holder = std::ranges::find_if(m_actions, [&](const Action& action) { return action.hotkey == hotkey; });
    return hotkey && holder != m_actions.cend() ? &*holder : nullptr;
}

void HotkeyCenter::setHotkey(const std::optional<Hotkey>& hotkey, const QString& toolID)
{
    m_store.update([&](AppSettings& settings) {
        if (hotkey)
            settings.hotkeys.insert(toolID, *hotkey);
        else
            settings.hotkeys.remove(toolID);
    });
    updateRegistration(toolID);
    Q_EMIT changed();
}

void HotkeyCenter::pauseAll()
{
    m_isPaused = true;
    for (const QString& toolID : bindings().keys())
        updateRegistration(toolID);
    // The application's own combinations too, or Ctrl+Alt+Space would open the launcher instead of being recorded.
    for (const QString& id : m_actions.keys()) {
        if (m_claimed.remove(id))
            m_shortcuts.unbind(id);
    }
}

void HotkeyCenter::resumeAll()
{
    m_isPaused = false;
    for (const Action& action : std::as_const(m_actions))
        claim(action.id, action.description, action.hotkey);
    for (const QString& toolID : bindings().keys())
        updateRegistration(toolID);
}

Result<> HotkeyCenter::handlePress(const QString& id)
{
    const auto action = m_actions.constFind(id);
    Tool* tool = m_registry.tool(id);
    if (action == m_actions.cend() && !tool)
        return Error{QString("Nothing has the id “%1”.").arg(id)};
    if (tool && !m_registry.isEnabled(id))
        return Error{tool->name() + " is switched off."};
    // A key that the desktop binds to this still reaches Orv while a new shortcut is being recorded.
    if (m_isPaused)
        return Error{"The shortcuts rest while a new one is being recorded."};
    if (action != m_actions.cend()) {
        action->run();
        return Done{};
    }
    Q_EMIT toolPressed(tool);
    return Done{};
}

void HotkeyCenter::updateRegistration(const QString& toolID)
{
    const std::optional<Hotkey> hotkey = binding(toolID);
    if (hotkey && m_registry.isEnabled(toolID) && !m_isPaused && !actionHolding(toolID)) {
        const Tool* tool = m_registry.tool(toolID);
        claim(toolID, tool ? tool->name() : toolID, *hotkey);
    } else if (m_claimed.remove(toolID)) {
        m_shortcuts.unbind(toolID);
        if (m_refused.remove(toolID))
            Q_EMIT changed();
    }
}

void HotkeyCenter::claim(const QString& id, const QString& description, const Hotkey& hotkey)
{
    if (m_claimed.contains(id) && m_claimed.value(id) == hotkey && !isRefused(id))
        return;

    m_claimed.insert(id, hotkey);
    if (m_refused.remove(id))
        Q_EMIT changed();
    if (const std::optional<KeyChord> chord = hotkey.chord()) {
        m_shortcuts.bind({.id = id, .description = description, .chord = *chord});
    } else {
        m_shortcuts.unbind(id);
        noteRefusal(id);
    }
}

void HotkeyCenter::noteRefusal(const QString& id)
{
    if (!m_claimed.contains(id))
        return;
    logLine(QString("The desktop refused the shortcut %1 for %2.").arg(m_claimed.value(id).display(), id));
    m_refused.insert(id);
    Q_EMIT changed();
}

} // namespace orv
