#pragma once

#include "Core/Framework/Tool.h"
#include "Core/Framework/ToolSortMode.h"
#include "Core/Storage/SettingsStore.h"

#include <QDateTime>

namespace orv {

/// One entry of the registry's lists. Tools live for the whole run, so a pointer is all it takes.
using ToolItem = Tool*;

/// The tools and the user's arrangement of them: which are off, which are pinned, and their order.
class ToolRegistry : public Observable {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit ToolRegistry(SettingsStore& store, Clock now = &QDateTime::currentDateTimeUtc);
    static ToolRegistry& shared();

    /// Takes the tools, in registration order, and loads their arrangement.
    void bootstrap(const QList<ToolItem>& tools);

    [[nodiscard]] const QList<ToolItem>& registered() const { return m_registered; }
    /// The display order: the pinned tools in pin order, then the others by the sort mode. Disabled ones are in it.
    [[nodiscard]] const QList<ToolItem>& items() const { return m_items; }
    [[nodiscard]] QList<ToolItem> enabledItems() const;
    /// Null when no tool has that id.
    [[nodiscard]] Tool* tool(const QString& id) const;

    [[nodiscard]] const QStringList& disabledToolIDs() const { return m_store->disabledTools; }
    [[nodiscard]] const QStringList& pinnedToolIDs() const { return m_pinned; }
    [[nodiscard]] bool isEnabled(const QString& id) const { return !disabledToolIDs().contains(id); }
    [[nodiscard]] bool isPinned(const QString& id) const { return m_pinned.contains(id); }
    [[nodiscard]] ToolSortMode sortMode() const;
    /// The ids of the tools that are not pinned, in display order.
    [[nodiscard]] QStringList unpinnedToolIDs() const;

    void setEnabled(bool enabled, const QString& id);
    void togglePin(const QString& id);
    /// The source ends where the target stood, and is pinned exactly when the target is.
    void move(const QString& sourceID, const QString& targetID);
    void moveToEnd(const QString& id);
    void setSortMode(ToolSortMode mode);
    void applyManualOrder(const QStringList& pinned, const QStringList& unpinned);
    void resetArrangement();
    void recordUsage(const QString& id);

Q_SIGNALS:
    void enabledChanged(const QString& id);
    void toolUsed(const QString& id);

private:
    void setPins(const QStringList& pinned);
    void resort();

    SettingsStore& m_store;
    Clock m_now;
    QList<ToolItem> m_registered;
    QList<ToolItem> m_items;
    QStringList m_pinned;
};

/// The tools whose name holds the query, trimmed of blanks.
QList<ToolItem> toolsMatching(QList<ToolItem> tools, const QString& query);

} // namespace orv
