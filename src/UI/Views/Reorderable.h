#pragma once

#include "UI/Views/Dynamic.h"

namespace orv {

/// A column whose rows can be dragged into another order, or moved with Alt+↑ and Alt+↓ while they hold the focus.
class ReorderElement : public StackElement {
public:
    /// The row at `from` is to end up at `to`, as with `QList::move`.
    using Move = std::function<void(int from, int to)>;

    explicit ReorderElement(Move move);

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void layoutContent(const QRect& rect) override;
    [[nodiscard]] QAccessible::Role accessibleRole() const override { return QAccessible::List; }

    [[nodiscard]] int indexWhere(const std::function<bool(const Element*)>& test) const;
    void commit(int from, int to);

    struct Drag {
        int from = 0;
        int to = 0;
        int pressY = 0;
        int y = 0;
        bool hasBegun = false;
    };

    Move m_move;
    std::optional<Drag> m_drag;
};

/// `ForEach` with such rows. A drag starts on any part of a row that is not a control.
ForEach Reorderable(auto items, auto row, ReorderElement::Move move)
{
    return {items, row, new ReorderElement(std::move(move))};
}

} // namespace orv
