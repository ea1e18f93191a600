#pragma once

#include "Base/Async.h"
#include "Base/LatestRequest.h"
#include "Base/Observable.h"

#include <QKeyEvent>
#include <QList>

#include <functional>

namespace orv {

/// What happens when the selection is moved past either end of a list.
enum class Ends { Wrap, Clamp };

/// `index` moved by `step` within `count` rows; 0 when there are none.
int steppedIndex(int index, int step, int count, Ends ends = Ends::Wrap);

/// The part of a palette's list that does not depend on what it lists: the typed filter and the selection.
class PaletteState : public Observable {
public:
    struct Options {
        Ends ends = Ends::Wrap;
        int leadingRows = 0; ///< Rows before the items that no filter hides, such as "Choose Folder…".
    };

    [[nodiscard]] const QString& query() const { return m_query; }
    [[nodiscard]] int selectionIndex() const { return m_selectionIndex; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] int rowCount() const { return m_options.leadingRows + m_matchCount; }
    [[nodiscard]] bool hasMatches() const { return m_matchCount > 0; }
    /// Which of the matching items a row shows; negative for a leading row.
    [[nodiscard]] int itemIndex(int row) const { return row - m_options.leadingRows; }
    /// Changes whenever the rows may have.
    [[nodiscard]] quint64 revision() const { return m_revision; }

    /// Filters again and selects the first item.
    void setQuery(const QString& query);
    void select(int index) { publish(m_selectionIndex, index); }
    void moveSelection(int step);

    /// Takes ↑, ↓, Backspace and typed text, and tells whether the key was one of them.
    bool handleKey(const QKeyEvent& event);

protected:
    explicit PaletteState(Options options);

    void restart(const QString& query, bool isLoading);

private:
    /// Applies the query and returns the number of matches.
    virtual int refilter() = 0;

    Options m_options;
    QString m_query;
    quint64 m_revision = 0;
    int m_matchCount = 0;
    int m_selectionIndex = 0;
    bool m_isLoading = false;
};

/// The model of a palette: items, filtered by what is typed, with one of them selected.
template <typename Item>
class PaletteList : public PaletteState {
public:
    /// Never asked about an empty query.
    using Matcher = std::function<bool(const Item&, const QString& query)>;

    explicit PaletteList(Matcher matches, Options options = {})
        : PaletteState(options)
        , m_matches(std::move(matches))
    {
    }

    /// Shows `items`, unfiltered.
    void reset(QList<Item> items)
    {
        m_all = std::move(items);
        restart({}, false);
    }

    /// Empties the list and the query, so that nothing stale can be chosen behind the spinner.
    void beginLoading()
    {
        m_all.clear();
        restart({}, true);
    }

    /// Shows `items`, filtered by what was typed meanwhile.
    void finishLoading(QList<Item> items)
    {
        m_all = std::move(items);
        restart(query(), false);
    }

    /// Loads what `work` finds on a pool thread. Of loads that overlap, only the newest is shown.
    Task<> load(std::function<QList<Item>()> work)
    {
        const Run run = m_loading.begin();
        beginLoading();
        QList<Item> items = co_await inBackground(work);
        if (!run.cancelled())
            finishLoading(std::move(items));
    }

    [[nodiscard]] const QList<Item>& all() const { return m_all; }
    [[nodiscard]] const QList<Item>& filtered() const { return m_filtered; }

    [[nodiscard]] std::optional<Item> selected() const
    {
        const int index = itemIndex(selectionIndex());
        return index >= 0 && index < m_filtered.size() ? std::optional(m_filtered[index]) : std::nullopt;
    }

private:
    /// Puts the matching items in the order in which they are shown.
    virtual void arrange(QList<Item>&) {}

    int refilter() override
    {
        m_filtered = m_all;
        if (!query().isEmpty())
            m_filtered.removeIf([this](const Item& item) { return !m_matches(item, query()); });
        arrange(m_filtered);
        return static_cast<int>(m_filtered.size());
    }

    Matcher m_matches;
    QList<Item> m_all;
    QList<Item> m_filtered;
    LatestRequest m_loading;
};

} // namespace orv
