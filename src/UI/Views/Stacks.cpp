#include "UI/Views/Stacks.h"

#include <numeric>

namespace orv {
namespace {

using Axis = StackElement::Axis;

class SpacerElement : public Element {
    [[nodiscard]] Qt::Orientations contentFills() const override
    {
        const auto* stack = dynamic_cast<const StackElement*>(parentWidget());
        return stack && stack->axis() == Axis::Horizontal ? Qt::Horizontal : Qt::Vertical;
    }
};

class DividerElement : public Element {
    [[nodiscard]] QSize contentSize(int) const override { return {1, 1}; }
};

template <typename Kind>
bool is(const Element* element)
{
    return dynamic_cast<const Kind*>(element) != nullptr;
}

int sum(const std::vector<int>& sizes)
{
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

/// Raises the smallest sizes first, none beyond its limit, until together they take `room` or none can grow.
void pour(std::vector<int>& sizes, int room, const std::function<int(size_t)>& limitOf)
{
    std::vector<int> limits(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i)
        limits[i] = std::max(limitOf(i), sizes[i]);
    const auto totalAt = [&](int level) {
        qint64 total = 0;
        for (size_t i = 0; i < sizes.size(); ++i)
            total += std::clamp(level, sizes[i], limits[i]);
        return total;
    };

    int level = 0;
    for (int above = std::max(room, 0) + 1; above - level > 1;) {
        const int middle = std::midpoint(level, above);
        (totalAt(middle) <= room ? level : above) = middle;
    }
    qint64 spare = room - totalAt(level);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const bool takesSpare = spare > 0 && sizes[i] <= level && level < limits[i];
        sizes[i] = std::clamp(takesSpare ? level + 1 : level, sizes[i], limits[i]);
        spare -= takesSpare ? 1 : 0;
    }
}

/// Hands the room that is left to the children that fill, and what they cannot take to the spacers.
void stretch(std::vector<int>& sizes, const std::vector<Element*>& items, int room, Qt::Orientation axis)
{
    for (const bool spacers : {false, true}) {
        pour(sizes, room, [&](size_t i) {
            const QSize limit = items[i]->greatestSize();
            const bool grows = (items[i]->fills() & axis) && is<SpacerElement>(items[i]) == spacers;
            return !grows ? 0 : axis == Qt::Horizontal ? limit.width() : limit.height();
        });
    }
}

} // namespace

StackElement::StackElement(Axis axis, const Views& children)
    : m_axis(axis)
{
    changeBox([&](Box& box) {
        if (axis != Axis::Horizontal)
            box.alignment = axis == Axis::Depth ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
    });
    for (const View& child : children)
        add(child);
}

std::vector<Element*> StackElement::shownItems() const
{
    std::vector<Element*> shown;
    std::ranges::copy_if(m_items, std::back_inserter(shown), &Element::isShown);
    return shown;
}

void StackElement::add(const View& child)
{
    m_items.push_back(child.element());
    adopt(child.element());
}

void StackElement::remove(Element* child)
{
    std::erase(m_items, child);
    discard(child);
}

void StackElement::clear()
{
    for (Element* child : std::exchange(m_items, {}))
        discard(child);
}

void StackElement::setSpacing(int spacing)
{
    if (std::exchange(m_spacing, spacing) != spacing)
        invalidateLayout();
}

int StackElement::gaps(const std::vector<Element*>& items) const
{
    return items.empty() || m_axis == Axis::Depth ? 0 : m_spacing * static_cast<int>(items.size() - 1);
}

std::vector<int> StackElement::widths(const std::vector<Element*>& items, int room, Fillers fillers) const
{
    room -= gaps(items);
    std::vector<int> sizes;
    std::ranges::transform(items, std::back_inserter(sizes), &Element::leastWidth);
    pour(sizes, room, [&](size_t i) { return items[i]->fills() & Qt::Horizontal ? 0 : items[i]->measure().width(); });
    if (fillers == Fillers::Stretched)
        stretch(sizes, items, room, Qt::Horizontal);
    else
        pour(sizes, room, [&](size_t i) { return items[i]->measure().width(); });
    return sizes;
}

std::vector<int> StackElement::heights(const std::vector<Element*>& items, QSize room) const
{
    const int height = room.height() - gaps(items);
    std::vector<int> sizes;
    sizes.reserve(items.size());
    for (const Element* item : items)
        sizes.push_back(item->fills() & Qt::Vertical ? item->box().minimum.height()
                                                     : item->measure(room.width()).height());
    stretch(sizes, items, height, Qt::Vertical);
    return sizes;
}

QSize StackElement::contentSize(int maxWidth) const
{
    const std::vector<Element*> items = shownItems();
    QSize size(0, 0);
    if (m_axis == Axis::Horizontal) {
        const std::vector<int> natural = widths(items, maxWidth, Fillers::Natural);
        const std::vector<int> offered = widths(items, maxWidth, Fillers::Stretched);
        for (size_t i = 0; i < items.size(); ++i)
            size.setHeight(std::max(size.height(), items[i]->measure(offered[i]).height()));
        size.setWidth(sum(natural) + gaps(items));
        return size;
    }
    for (const Element* item : items) {
        const QSize own = item->measure(maxWidth);
        size = m_axis == Axis::Depth ? size.expandedTo(own)
                                     : QSize(std::max(size.width(), own.width()), size.height() + own.height());
    }
    return size + QSize(0, gaps(items));
}

int StackElement::leastContentWidth() const
{
    const std::vector<Element*> items = shownItems();
    int least = m_axis == Axis::Horizontal ? gaps(items) : 0;
    for (const Element* item : items)
        least = m_axis == Axis::Horizontal ? least + item->leastWidth() : std::max(least, item->leastWidth());
    return least;
}

Qt::Orientations StackElement::contentFills() const
{
    Qt::Orientations fills;
    for (const Element* item : m_items) {
        if (item->isShown())
            fills |= item->fills();
    }
    return fills;
}

void StackElement::layoutContent(const QRect& rect)
{
    const std::vector<Element*> items = shownItems();
    if (m_axis == Axis::Depth) {
        for (Element* item : items)
            item->placeWithin(rect, box().alignment);
        return;
    }

    const bool isRow = m_axis == Axis::Horizontal;
    const std::vector<int> sizes =
        isRow ? widths(items, rect.width(), Fillers::Stretched) : heights(items, rect.size());
    const int length = sum(sizes) + gaps(items);
    const QSize block = isRow ? QSize(length, rect.height()) : QSize(rect.width(), length);
    QPoint origin = aligned(block.boundedTo(rect.size()), rect, box().alignment).topLeft();

    for (size_t i = 0; i < items.size(); ++i) {
        const QRect slot(origin, isRow ? QSize(sizes[i], rect.height()) : QSize(rect.width(), sizes[i]));
        if (is<DividerElement>(items[i]))
            items[i]->place(aligned(slot.size().boundedTo(items[i]->greatestSize()), slot, Qt::AlignCenter));
        else
            items[i]->placeWithin(slot, box().alignment);
        (isRow ? origin.rx() : origin.ry()) += sizes[i] + m_spacing;
    }
}

Row::Row(std::initializer_list<View> children)
    : Row(Views(children))
{
}

Row::Row(const Views& children)
    : StackOf(new StackElement(Axis::Horizontal, children))
{
    spacing(8);
}

Column::Column(std::initializer_list<View> children)
    : Column(Views(children))
{
}

Column::Column(const Views& children)
    : StackOf(new StackElement(Axis::Vertical, children))
{
}

Layers::Layers(std::initializer_list<View> children)
    : StackOf(new StackElement(Axis::Depth, children))
{
}

View Grid(int columns, const Views& cells, int columnSpacing, int rowSpacing)
{
    const Column grid = Column().spacing(rowSpacing);
    for (size_t first = 0; first < cells.size(); first += columns) {
        const Row row = Row().spacing(columnSpacing).align(Qt::AlignTop);
        for (size_t i = first; i < first + columns; ++i)
            row.add(Layers{i < cells.size() ? cells[i] : View()}.fillWidth());
        grid.add(row);
    }
    return grid;
}

Spacer::Spacer()
    : ViewOf(new SpacerElement)
{
}

Divider::Divider()
    : ViewOf(new DividerElement)
{
    background(Theme::separator);
}

} // namespace orv
