#include "UI/Views/LazyList.h"

#include "UI/Views/Scroll.h"

namespace orv {
namespace {

class LazyColumn : public StackElement {
public:
    explicit LazyColumn(LazyList list)
        : StackElement(Axis::Vertical)
        , m_list(std::move(list))
    {
        setSpacing(m_list.spacing);
        changeBox([this](Box& box) { box.padding += m_list.padding; });
        onRefresh([this] { followList(); });
    }

    void scrollWith(ScrollElement& scroll)
    {
        m_scroll = &scroll;
        // Queued, because the bar also moves in the middle of a layout.
        connect(&scroll.bar(), &QScrollBar::valueChanged, this, &Element::scheduleRefresh, Qt::QueuedConnection);
    }

private:
    /// No panel is taller than this, so rows that reach this far below the top of the view fill it.
    static constexpr int lookAhead = 640;

    void followList()
    {
        if (const quint64 revision = m_list.revision(); std::exchange(m_revision, revision) != revision) {
            clear();
            m_builtHeight = 0;
            m_selection = -1;
            m_count = m_list.count();
            m_scroll->scrollToStart();
        }

        const int selection = m_list.selection ? m_list.selection() : -1;
        while (built() < m_count && (built() <= selection || m_builtHeight < m_scroll->bar().value() + lookAhead)) {
            add(m_list.row(built()));
            m_builtHeight += items().back()->measure().height() + m_list.spacing;
        }
        if (std::exchange(m_selection, selection) != selection && selection >= 0 && selection < built())
            m_scroll->reveal(*items()[selection]);
    }

    [[nodiscard]] int built() const { return static_cast<int>(items().size()); }

    [[nodiscard]] QSize contentSize(int maxWidth) const override
    {
        // Room for the rows that do not exist yet keeps the scroll bar honest.
        const int estimate = built() == 0 ? 0 : m_builtHeight / built() * (m_count - built());
        return StackElement::contentSize(maxWidth) + QSize(0, estimate);
    }

    [[nodiscard]] QAccessible::Role accessibleRole() const override { return QAccessible::List; }

    LazyList m_list;
    ScrollElement* m_scroll = nullptr;
    std::optional<quint64> m_revision;
    int m_count = 0;
    int m_builtHeight = 0;
    int m_selection = -1;
};

} // namespace

View LazyList::view() const
{
    auto* column = new LazyColumn(*this);
    const Scroll scroll(column);
    column->scrollWith(*scroll.element());
    return scroll;
}

} // namespace orv
