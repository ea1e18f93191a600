#pragma once

#include "UI/View.h"

namespace orv {

/// Lays its children out side by side, top to bottom, or over one another.
///
/// Along the axis, children get their own size. What is left goes to those that fill, and only then to spacers; when a
/// row is too narrow, its widest texts give way first.
class StackElement : public Element {
public:
    enum class Axis { Horizontal, Vertical, Depth };

    explicit StackElement(Axis axis, const Views& children = {});

    [[nodiscard]] Axis axis() const { return m_axis; }
    [[nodiscard]] const std::vector<Element*>& items() const { return m_items; }
    [[nodiscard]] std::vector<Element*> shownItems() const;
    void add(const View& child);
    void remove(Element* child);
    void clear();
    void setSpacing(int spacing);

protected:
    [[nodiscard]] QSize contentSize(int maxWidth) const override;
    [[nodiscard]] int leastContentWidth() const override;
    [[nodiscard]] Qt::Orientations contentFills() const override;
    void layoutContent(const QRect& rect) override;

private:
    enum class Fillers { Natural, Stretched };

    [[nodiscard]] std::vector<int> widths(const std::vector<Element*>& items, int room, Fillers fillers) const;
    [[nodiscard]] std::vector<int> heights(const std::vector<Element*>& items, QSize room) const;
    [[nodiscard]] int gaps(const std::vector<Element*>& items) const;

    Axis m_axis;
    int m_spacing = 0;
    std::vector<Element*> m_items;
};

/// The modifiers that stacks have beyond those of every view.
template <typename Self, typename Made = StackElement>
class StackOf : public ViewOf<Self, Made> {
public:
    using ViewOf<Self, Made>::ViewOf;

    Self spacing(const Value<int>& spacing) const
    {
        return this->follow(spacing, [](StackElement& stack, int now) { stack.setSpacing(now); });
    }
    Self add(const View& child) const
    {
        return this->with([&](StackElement& stack) { stack.add(child); });
    }
};

/// From the left, centred vertically, 8 apart.
struct Row : StackOf<Row> {
    Row(std::initializer_list<View> children);
    explicit Row(const Views& children = {});
};

/// From the top, aligned to the left, with no space between.
struct Column : StackOf<Column> {
    Column(std::initializer_list<View> children);
    explicit Column(const Views& children = {});
};

/// Back to front, centred.
struct Layers : StackOf<Layers> {
    Layers(std::initializer_list<View> children);
};

/// Rows of `columns` equally wide cells.
View Grid(int columns, const Views& cells, int columnSpacing, int rowSpacing);

/// Takes the room that its row or column has left.
struct Spacer : ViewOf<Spacer> {
    Spacer();
};

/// A hairline across its row or column.
struct Divider : ViewOf<Divider> {
    Divider();
};

} // namespace orv
