#pragma once

#include "App/Launcher/TileFace.h"
#include "Core/Framework/Tool.h"
#include "UI/Element.h"

namespace orv {

/// A point whose coordinates each travel on their own.
struct AnimatedPoint {
    explicit AnimatedPoint(const Action& onChange)
        : x(0, onChange)
        , y(0, onChange)
    {
    }

    [[nodiscard]] QPointF value() const { return {x.value(), y.value()}; }
    [[nodiscard]] QPointF target() const { return {x.target(), y.target()}; }
    void animateTo(QPointF point, Motion motion);
    void jumpTo(QPointF point);

    Animated x;
    Animated y;
};

/// One tool in the launcher's grid. The widget stays in its slot, where it serves the pointer and screen readers; the
/// grid draws it, because it moves, turns and casts its shadow beyond any widget's bounds.
class LauncherTile : public Element {
public:
    struct State {
        int index = 0;
        QStringList keyCaps;
        bool isSelected = false;
        bool isPinned = false;
        bool isOffline = false;
        bool isPulsing = false;
    };

    /// The points are in the coordinates of the tile's parent.
    struct DragHandlers {
        std::function<bool(QPointF grip)> begin; ///< False when tiles cannot be dragged now.
        std::function<void(QPointF pointer)> change;
        Action end;
    };

    LauncherTile(Tool& tool, const Action& redraw, DragHandlers drag);

    [[nodiscard]] Tool& tool() const { return m_tool; }
    /// In the grid's coordinates.
    [[nodiscard]] QPointF center() const { return m_center.value(); }
    /// From 0 in its slot to 1 while it is held.
    [[nodiscard]] double lift() const { return std::clamp(m_lift.value(), 0.0, 1.0); }
    [[nodiscard]] double scale() const { return 1 + 0.07 * m_lift.value() + 0.05 * m_pulse.value(); }

    void setState(const State& state, Motion motion);
    void moveTo(QPointF center, Motion motion) { m_center.animateTo(center, motion); }
    void holdAt(QPointF center);
    void drop(QPointF slotCenter);

    /// Draws it with its top left corner at the painter's origin.
    void draw(QPainter& painter);

    [[nodiscard]] QAccessible::State accessibleState() const override;

private:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    [[nodiscard]] TileFace face() const;
    [[nodiscard]] QPointF inParent(const QMouseEvent& event) const;

    Tool& m_tool;
    DragHandlers m_drag;
    State m_state;
    AnimatedPoint m_center;
    Animated m_selected;
    Animated m_pinned;
    Animated m_pulse;
    Animated m_lift;

    QPointF m_grip;
    bool m_isDragged = false;

    TileFace m_renderedFace;
    QImage m_picture;
};

} // namespace orv
