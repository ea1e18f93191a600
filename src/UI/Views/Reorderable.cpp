#include "UI/Views/Reorderable.h"

#include "UI/Views/Scroll.h"

#include <QApplication>
#include <QMouseEvent>

namespace orv {
namespace {

constexpr Motion makeWay = Motion::spring(0.26, 0.9);

} // namespace

ReorderElement::ReorderElement(Move move)
    : StackElement(Axis::Vertical)
    , m_move(std::move(move))
{
}

int ReorderElement::indexWhere(const std::function<bool(const Element*)>& test) const
{
    const auto found = std::ranges::find_if(items(), test);
    return found == items().end() ? -1 : static_cast<int>(found - items().begin());
}

void ReorderElement::mousePressEvent(QMouseEvent* event)
{
    const int index = indexWhere([&](const Element* row) { return row->geometry().contains(event->pos()); });
    if (index >= 0 && event->button() == Qt::LeftButton)
        m_drag = Drag{.from = index, .to = index, .pressY = event->pos().y()};
}

void ReorderElement::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag || m_drag->from >= std::ssize(items()))
        return;
    m_drag->y = event->pos().y();
    m_drag->hasBegun |= std::abs(m_drag->y - m_drag->pressY) >= QApplication::startDragDistance();
    if (!m_drag->hasBegun)
        return;

    Element* dragged = items()[m_drag->from];
    const int below = indexWhere([&](const Element* row) { return row->geometry().bottom() >= m_drag->y; });
    m_drag->to = below < 0 ? static_cast<int>(items().size()) - 1 : below;

    for (int i = 0; i < std::ssize(items()); ++i) {
        const int shift =
            (i > m_drag->from && i <= m_drag->to ? -1 : 0) + (i < m_drag->from && i >= m_drag->to ? 1 : 0);
        if (i != m_drag->from)
            items()[i]->animate(Track::OffsetY, shift * dragged->height(), makeWay);
    }
    const int travel =
        std::min(std::max(m_drag->y - m_drag->pressY, -dragged->y()), height() - dragged->geometry().bottom() - 1);
    dragged->animate(Track::OffsetY, travel);
    dragged->animate(Track::Opacity, 0.75);
    if (ScrollElement* scroll = ScrollElement::enclosing(*this))
        scroll->reveal(*items()[m_drag->to]);
    update();
}

void ReorderElement::mouseReleaseEvent(QMouseEvent*)
{
    const std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    if (!drag || !drag->hasBegun)
        return;
    for (Element* row : items()) {
        row->animateFrom(Track::OffsetY, 0, 0, {});
        row->animate(Track::Opacity, 1);
    }
    commit(drag->from, drag->to);
}

void ReorderElement::keyPressEvent(QKeyEvent* event)
{
    const int from = indexWhere([this](const Element* row) { return row->isAncestorOf(focusWidget()); });
    const bool isArrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (from < 0 || !isArrow || !(event->modifiers() & Qt::AltModifier)) {
        StackElement::keyPressEvent(event);
        return;
    }
    commit(from, from + (event->key() == Qt::Key_Up ? -1 : 1));
}

void ReorderElement::layoutContent(const QRect& rect)
{
    StackElement::layoutContent(rect);
    update();
}

void ReorderElement::commit(int from, int to)
{
    const auto count = std::ssize(items());
    if (from == to || from >= count || to < 0 || to >= count)
        return;

    // The rows are built anew, so the focus is carried over by its place within the row.
    const auto widgetsOf = [this](int index) { return items()[index]->findChildren<QWidget*>() << items()[index]; };
    const qsizetype focused = widgetsOf(from).indexOf(window()->focusWidget());
    m_move(from, to);
    refresh();
    if (QWidget* successor = to < std::ssize(items()) ? widgetsOf(to).value(focused) : nullptr)
        successor->setFocus(Qt::OtherFocusReason);
}

} // namespace orv
