#include "App/Launcher/LauncherTile.h"

#include "App/Launcher/LauncherGeometry.h"
#include "UI/Shapes.h"

#include <QToolTip>

namespace orv {
namespace {

constexpr double dragThreshold = 4;
constexpr Motion dropMotion = Motion::spring(0.32, 0.72);
constexpr Motion swellMotion = Motion::spring(0.18, 0.6);
constexpr Motion settleMotion = Motion::spring(0.25, 0.7);

const QString pinnedHelp = "Pinned to the front of the grid";
const QString offlineHelp = "Needs the internet — offline right now";

} // namespace

void AnimatedPoint::animateTo(QPointF point, Motion motion)
{
    x.animateTo(point.x(), motion);
    y.animateTo(point.y(), motion);
}

void AnimatedPoint::jumpTo(QPointF point)
{
    x.jumpTo(point.x());
    y.jumpTo(point.y());
}

LauncherTile::LauncherTile(Tool& tool, const Action& redraw, DragHandlers drag)
    : m_tool(tool)
    , m_drag(std::move(drag))
    , m_center(redraw)
    , m_selected(0, redraw)
    , m_pinned(0, redraw)
    , m_pulse(0, redraw)
    , m_lift(0, redraw)
{
    setAccessibleName(tool.name());
}

void LauncherTile::setState(const State& state, Motion motion)
{
    const bool becomesSelected = state.isSelected && !m_state.isSelected;
    m_state = state;
    m_selected.animateTo(state.isSelected, motion);
    m_pinned.animateTo(state.isPinned, motion);
    m_pulse.animateTo(state.isPulsing, state.isPulsing ? swellMotion : settleMotion);

    setAccessibleDescription(state.isOffline ? offlineHelp : state.isPinned ? pinnedHelp : QString());
    if (becomesSelected && QAccessible::isActive()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void LauncherTile::holdAt(QPointF center)
{
    m_center.jumpTo(center);
    m_lift.animateTo(1, settleMotion);
}

void LauncherTile::drop(QPointF slotCenter)
{
    m_center.animateTo(slotCenter, dropMotion);
    m_lift.animateTo(0, dropMotion);
}

void LauncherTile::draw(QPainter& painter)
{
    if (lift() > 0) {
        // Glass over glass would mix two tiles' names.
        drawHalo(painter, TileFace::bounds(), TileFace::radius, Theme::black(0.5 * lift()), 14, 8);
        fillRounded(painter, TileFace::bounds(), TileFace::radius, Theme::faded(Theme::raised, lift()));
    }
    const double pixelRatio = devicePixelRatioF();
    if (face() != m_renderedFace || m_picture.devicePixelRatio() != pixelRatio) {
        m_renderedFace = face();
        m_picture = m_renderedFace.render(pixelRatio);
    }
    painter.setRenderHint(QPainter::Antialiasing, false); // The picture's edges are clear anyway.
    painter.drawImage(-TileFace::outset, -TileFace::outset, m_picture);
}

QAccessible::State LauncherTile::accessibleState() const
{
    QAccessible::State state;
    state.selectable = true;
    state.selected = m_state.isSelected;
    return state;
}

bool LauncherTile::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return Element::event(event);

    const auto* help = static_cast<QHelpEvent*>(event);
    const auto explain = [&](const QRect& mark, const QString& text) {
        if (const QRect area = mark + QMargins(2, 4, 2, 4); area.contains(help->pos()))
            QToolTip::showText(help->globalPos(), text, this, area);
    };
    if (m_state.isPinned)
        explain(face().pinRect(), pinnedHelp);
    if (m_state.isOffline)
        explain(TileFace::offlineRect(), offlineHelp);
    return true;
}

void LauncherTile::mousePressEvent(QMouseEvent* event)
{
    if (m_isDragged)
        return;
    m_grip = inParent(*event);
    Element::mousePressEvent(event);
}

void LauncherTile::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_isDragged && isPressed() && QLineF(m_grip, inParent(*event)).length() >= dragThreshold)
        m_isDragged = m_drag.begin(m_grip);
    if (m_isDragged)
        m_drag.change(inParent(*event));
}

void LauncherTile::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_isDragged) {
        Element::mouseReleaseEvent(event);
    } else if (event->button() == Qt::LeftButton) {
        m_isDragged = false;
        cancelPress();
        m_drag.end();
    }
}

TileFace LauncherTile::face() const
{
    return {.icon = m_tool.icon(),
            .name = m_tool.name(),
            .keyCaps = m_state.keyCaps,
            .number = m_state.index % LauncherGeometry::tilesPerPage + 1,
            .selected = std::clamp(m_selected.value(), 0.0, 1.0),
            .pinned = std::max(m_pinned.value(), 0.0),
            .isOffline = m_state.isOffline};
}

QPointF LauncherTile::inParent(const QMouseEvent& event) const
{
    return mapToParent(event.position());
}

} // namespace orv
