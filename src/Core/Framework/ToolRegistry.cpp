#include "Core/Framework/ToolRegistry.h"

#include "Core/Text/Strings.h"

#include <algorithm>
#include <limits>

namespace orv {

ToolRegistry::ToolRegistry(SettingsStore& store, Clock now)
    : m_store(store)
    , m_now(std::move(now))
{
}

ToolRegistry& ToolRegistry::shared()
{
    static auto* registry = new ToolRegistry(SettingsStore::shared());
    return *registry;
}

void ToolRegistry::bootstrap(const QList<ToolItem>& tools)
{
    m_registered = tools;
    m_pinned = m_store->pinnedTools.value_or(QStringList());
    m_pinned.removeIf([this](const QString& id) { return !tool(id); });
    m_pinned.removeDuplicates();
    resort();
}

QList<ToolItem> ToolRegistry::enabledItems() const
{
    QList<ToolItem> enabled = m_items;
    enabled.removeIf([this](const Tool* item) { return !isEnabled(item->id()); });
    return enabled;
}

Tool* ToolRegistry::tool(const QString& id) const
{
    const auto found = std::ranges::find(m_registered, id, &Tool::id);
    return found == m_registered.end() ? nullptr : *found;
}

ToolSortMode ToolRegistry::sortMode() const
{
    for (const ToolSortModeInfo& info : toolSortModes) {
        if (m_store->toolSortMode == info.rawValue)
            return info.mode;
    }
    return ToolSortMode::Manual;
}

QStringList ToolRegistry::unpinnedToolIDs() const
{
    QStringList ids;
    for (const Tool* item : m_items) {
        if (!isPinned(item->id()))
            ids.append(item->id());
    }
    return ids;
}

void ToolRegistry::setEnabled(bool enabled, const QString& id)
{
    m_store.update([&](AppSettings& settings) {
        settings.disabledTools.removeAll(id);
        if (!enabled)
            settings.disabledTools.append(id);
        settings.disabledTools.sort();
    });
    Q_EMIT enabledChanged(id);
    Q_EMIT changed();
}

void ToolRegistry::togglePin(const QString& id)
{
    QStringList pinned = m_pinned;
    if (!pinned.removeOne(id) && tool(id))
        pinned.append(id);
    setPins(pinned);
}

void ToolRegistry::move(const QString& sourceID, const QString& targetID)
{
    if (sourceID == targetID || !tool(sourceID) || !tool(targetID))
        return;

    QStringList order = m_pinned + unpinnedToolIDs();
    order.move(order.indexOf(sourceID), order.indexOf(targetID));
    const qsizetype pins = m_pinned.size() - (isPinned(sourceID) ? 1 : 0) + (isPinned(targetID) ? 1 : 0);
    if (isPinned(targetID))
        setPins(order.first(pins));
    else
        applyManualOrder(order.first(pins), order.sliced(pins));
}

void ToolRegistry::moveToEnd(const QString& id)
{
    if (!tool(id) || m_items.last()->id() == id)
        return;

    QStringList pinned = m_pinned;
    QStringList unpinned = unpinnedToolIDs();
    pinned.removeAll(id);
    unpinned.removeAll(id);
    applyManualOrder(pinned, unpinned << id);
}

void ToolRegistry::setSortMode(ToolSortMode mode)
{
    m_store.set(&AppSettings::toolSortMode, infoOf(mode).rawValue);
    resort();
}

void ToolRegistry::applyManualOrder(const QStringList& pinned, const QStringList& unpinned)
{
    m_pinned = pinned;
    m_store.update([&](AppSettings& settings) {
        settings.pinnedTools = m_pinned;
        settings.toolOrder = unpinned;
        settings.toolSortMode = infoOf(ToolSortMode::Manual).rawValue;
    });
    resort();
}

void ToolRegistry::resetArrangement()
{
    m_pinned.clear();
    m_store.update([](AppSettings& settings) {
        settings.pinnedTools.reset();
        settings.toolOrder.reset();
        settings.toolSortMode.reset();
    });
    resort();
}

void ToolRegistry::recordUsage(const QString& id)
{
    Q_EMIT toolUsed(id);
    m_store.update([&](AppSettings& settings) {
        if (!settings.toolUsage)
            settings.toolUsage.emplace();
        if (!settings.toolLastUsed)
            settings.toolLastUsed.emplace();
        qint64& count = (*settings.toolUsage)[id];
        if (count < std::numeric_limits<qint64>::max())
            ++count;
        settings.toolLastUsed->insert(id, static_cast<double>(m_now().toMSecsSinceEpoch()) / 1000);
    });
    if (sortMode() == ToolSortMode::MostUsed || sortMode() == ToolSortMode::Recent)
        resort();
}

void ToolRegistry::setPins(const QStringList& pinned)
{
    m_pinned = pinned;
    m_store.set(&AppSettings::pinnedTools, m_pinned);
    resort();
}

void ToolRegistry::resort()
{
    const AppSettings& settings = m_store.get();
    QList<ToolItem> rest = m_registered;
    rest.removeIf([this](const Tool* item) { return isPinned(item->id()); });

    const auto sortByDescending = [&](const auto& scores) {
        if (scores)
            std::ranges::stable_sort(rest, std::greater(), [&](const Tool* item) { return scores->value(item->id()); });
    };

    // The manual order also breaks the ties of the two usage modes. Tools that it does not know come last.
    if (const auto& order = settings.toolOrder; order && sortMode() != ToolSortMode::Alphabetical) {
        std::ranges::stable_sort(rest, {}, [&](const Tool* item) {
            return order->contains(item->id()) ? order->indexOf(item->id()) : order->size();
        });
    }
    switch (sortMode()) {
    case ToolSortMode::Manual: break;
    case ToolSortMode::MostUsed: sortByDescending(settings.toolUsage); break;
    case ToolSortMode::Recent: sortByDescending(settings.toolLastUsed); break;
    case ToolSortMode::Alphabetical: std::ranges::stable_sort(rest, sortsBefore, &Tool::name); break;
    }

    m_items.clear();
    for (const QString& id : std::as_const(m_pinned))
        m_items.append(tool(id));
    m_items += rest;
    Q_EMIT changed();
}

QList<ToolItem> toolsMatching(QList<ToolItem> tools, const QString& query)
{
    const QString part = trimmedOfBlanks(query);
    tools.removeIf([&](const Tool* item) { return !containsIgnoringCase(item->name(), part); });
    return tools;
}

} // namespace orv
