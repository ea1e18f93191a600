#include "UI/Windows/FloatingGlass.h"

#include "UI/Shapes.h"
#include "UI/TransformEffect.h"
#include "UI/Views/Scroll.h"
#include "UI/Windows/Glass.h"

#include <QScrollBar>

namespace orv {

FloatingGlassElement::FloatingGlassElement(const View& content, double cornerRadius)
    : StackElement(Axis::Depth, {content})
    , m_selected(0, [this] {
        TransformEffect::apply(*this, {.scale = scale()});
        update();
        invalidateLayout(); // The window follows the new outline as it lays out.
    })
{
    changeLook([cornerRadius](Look& look) { look.radius = cornerRadius; });
}

void FloatingGlassElement::setSelected(bool selected)
{
    m_selected.animateTo(selected ? 1 : 0, isVisible() ? Motion::spring(0.18, 1) : Motion{});
}

QRectF FloatingGlassElement::outline() const
{
    const QRectF resting(mapTo(window(), QPoint()), size());
    QRectF drawn(QPointF(), resting.size() * scale());
    drawn.moveCenter(resting.center());
    const ScrollElement* scroll = ScrollElement::enclosing(*this);
    return scroll ? drawn & QRectF(scroll->mapTo(window(), QPoint()), scroll->size()) : drawn;
}

void FloatingGlassElement::showEvent(QShowEvent*)
{
    if (const ScrollElement* scroll = ScrollElement::enclosing(*this); scroll && !m_scrolling)
        m_scrolling = connect(&scroll->bar(), &QScrollBar::valueChanged, this, [this] { invalidateLayout(); });
}

QAccessible::State FloatingGlassElement::accessibleState() const
{
    QAccessible::State state = StackElement::accessibleState();
    state.selected = m_selected.target() > 0;
    return state;
}

void FloatingGlassElement::paintContent(QPainter& painter, const QRect&)
{
    const double selected = std::clamp(m_selected.value(), 0.0, 1.0);
    const double radius = look().radius;
    fillRounded(painter, rect(), radius, glassFill(rect(), 1));
    fillRounded(painter, rect(), radius, Theme::white(0.03 * selected));
    fillRounded(painter, rect(), radius, Theme::faded(Theme::accent, 0.18 * selected));
    strokeInside(painter, rect(), radius, glassEdge(rect()));
    strokeInside(painter, rect(), radius, Theme::faded(Theme::accent, selected), 1 + 1.5 * selected);
}

double FloatingGlassElement::scale() const
{
    return 1 + 0.05 * m_selected.value();
}

FloatingGlass::FloatingGlass(const View& content, double cornerRadius)
    : ViewOf(new FloatingGlassElement(content, cornerRadius))
{
}

} // namespace orv
