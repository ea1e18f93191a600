#pragma once

#include "Core/Framework/ToolRegistry.h"

#include <QTimer>

namespace orv {

/// What the launcher's grid shows, and every way of rearranging it. Order and pins are the registry's to keep.
class ToolLauncherModel : public Observable {
public:
    explicit ToolLauncherModel(ToolRegistry& registry);

    /// Starts an opening: every enabled tool, no filter, not arranging, and that tool selected, or else the first.
    void reset(const QString& selecting = {});

    /// The enabled tools that match the query.
    [[nodiscard]] const QList<ToolItem>& items() const { return m_items; }
    [[nodiscard]] int count() const { return int(m_items.size()); }
    /// The number of enabled tools, whatever the query.
    [[nodiscard]] int totalCount() const { return int(m_all.size()); }
    /// -1 for a tool that is not shown.
    [[nodiscard]] int indexOf(const QString& id) const;
    [[nodiscard]] const ToolRegistry& registry() const { return m_registry; }

    [[nodiscard]] const QString& query() const { return m_query; }
    /// Selects the first match.
    void setQuery(const QString& query);

    [[nodiscard]] int selectionIndex() const { return m_selectionIndex; }
    /// Null when nothing matches.
    [[nodiscard]] Tool* selectedItem() const { return m_items.value(m_selectionIndex); }
    /// Stops at either end. The page follows.
    void select(int index);
    void move(int step) { select(m_selectionIndex + step); }

    [[nodiscard]] int currentPage() const { return m_currentPage; }
    [[nodiscard]] int pageCount() const;
    /// Leaves the selection where it is.
    void showPage(int page);
    /// The index of the tile in that slot of the page shown, counted from 0.
    [[nodiscard]] int indexOfSlot(int slot) const;

    [[nodiscard]] bool isArranging() const { return m_isArranging; }
    void setArranging(bool arranging) { publish(m_isArranging, arranging); }

    /// For a moment, the id of the tool that a key has just moved.
    [[nodiscard]] const QString& pulseID() const { return m_pulseID; }

    // Each of these leaves the selection on the tool that it moves.

    /// Puts the tool where the tile at `index` stands, or last of all when there is no such tile.
    void place(const QString& id, int index);
    void moveToEnd(const QString& id) { place(id, count()); }
    void togglePin(const QString& id);
    void carrySelected(int step);
    void snipeSelected(int slot);
    void togglePinSelected();
    void setSortMode(ToolSortMode mode);
    /// The selection keeps its place, whichever tool comes to stand there.
    void resetArrangement();

private:
    void refresh(const QString& keepingSelectionOn);
    void refilter();
    void placeSelected(int index);
    void pulse(const QString& id);

    ToolRegistry& m_registry;
    QList<ToolItem> m_all;
    QList<ToolItem> m_items;
    QString m_query;
    int m_selectionIndex = 0;
    int m_currentPage = 0;
    bool m_isArranging = false;
    QString m_pulseID;
    QTimer m_pulseEnd;
};

} // namespace orv
