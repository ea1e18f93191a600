#include "UI/Views/LazyList.h"

#include "UI/Views/Scroll.h"

#include <QTimer>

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
        const bool hasNewKeys = m_list.keys && followKeys();
        if (m_list.revision)
            followRevision();

        const int selection = m_list.selection ? m_list.selection() : -1;
        while (built() < m_count && (built() <= selection || m_builtHeight < m_scroll->bar().value() + lookAhead)) {
            Element* row = m_list.row(built()).element();
            add(row);
            m_rows.push_back(row);
            m_builtHeight += pitchOf(*row);
            if (hasNewKeys && isAnimated()) {
                row->animateFrom(Track::Opacity, 0, 1, m_list.motion);
                row->animateFrom(Track::OffsetY, -pitchOf(*row), 0, m_list.motion);
            }
        }
        if (std::exchange(m_selection, selection) != selection && selection >= 0 && selection < built())
            m_scroll->reveal(*m_rows[selection]);
    }

    void followRevision()
    {
        if (const quint64 revision = m_list.revision(); std::exchange(m_revision, revision) == revision)
            return;
        clear();
        m_rows.clear();
        m_builtHeight = 0;
        m_selection = -1;
        m_count = m_list.count();
        m_scroll->scrollToStart();
    }

    /// Dismisses the rows whose keys have gone, and tells whether the list has grown.
    bool followKeys()
    {
        const QStringList before = std::exchange(m_keys, m_list.keys());
        const std::vector<Element*> rows = std::exchange(m_rows, {});
        for (size_t index = 0; index < rows.size(); ++index) {
            if (built() < m_keys.size() && m_keys[built()] == before[index])
                m_rows.push_back(rows[index]);
            else
                dismiss(rows[index]);
        }
        m_count = static_cast<int>(m_keys.size());
        return m_keys.size() > before.size();
    }

    void dismiss(Element* row)
    {
        m_builtHeight -= pitchOf(*row);
        if (!isAnimated()) {
            remove(row);
            return;
        }
        row->freeze();
        row->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->animate(Track::Opacity, 0, m_list.motion);
        row->animate(Track::OffsetX, row->width(), m_list.motion);
        QTimer::singleShot(180, row, [this, row] {
            for (Element* other : items()) {
                if (other->y() > row->y())
                    other->animateFrom(Track::OffsetY, pitchOf(*row), 0, m_list.motion);
            }
            remove(row);
        });
    }

    [[nodiscard]] bool isAnimated() const { return isVisible() && !m_list.motion.isImmediate() && !reducesMotion(); }
    [[nodiscard]] int pitchOf(const Element& row) const { return row.measure().height() + m_list.spacing; }
    [[nodiscard]] int built() const { return static_cast<int>(m_rows.size()); }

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
    QStringList m_keys;
    std::vector<Element*> m_rows; ///< Without those that are on their way out.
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
