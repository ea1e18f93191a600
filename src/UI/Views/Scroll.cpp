#include "UI/Views/Scroll.h"

#include <QApplication>
#include <QWheelEvent>

namespace orv {
namespace {

constexpr int barThickness = 10;
constexpr int revealMargin = 8;

} // namespace

ScrollElement::ScrollElement(const View& content, Qt::Orientation axis)
    : m_content(content.element())
    , m_bar(new QScrollBar(axis, this))
    , m_glide(0, [this] { m_bar->setValue(qRound(m_glide.value())); })
{
    adopt(m_content);
    m_bar->raise();
    m_bar->setSingleStep(20);
    m_bar->setContextMenuPolicy(Qt::NoContextMenu);
    m_bar->setAttribute(Qt::WA_OpaquePaintEvent, false);
    connect(m_bar, &QScrollBar::valueChanged, m_bar, [this] { placeContent(); });
    connect(qApp, &QApplication::focusChanged, m_bar, [this](QWidget*, QWidget* focused) {
        const bool cameByKey = focused && !focused->underMouse();
        if (cameByKey && isAncestorOf(focused) && !m_request.target && !m_glide.isMoving())
            reveal(*focused);
    });
}

ScrollElement* ScrollElement::enclosing(const QWidget& widget)
{
    for (QWidget* ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* scroll = dynamic_cast<ScrollElement*>(ancestor))
            return scroll;
    }
    return nullptr;
}

void ScrollElement::reveal(QWidget& target, Anchor anchor, Motion motion)
{
    m_request = {&target, anchor, motion};
    invalidateLayout();
}

void ScrollElement::scrollToStart()
{
    m_glide.jumpTo(0);
    m_bar->setValue(0);
}

void ScrollElement::hideIndicator()
{
    m_showsIndicator = false;
    invalidateLayout();
}

QSize ScrollElement::contentSize(int maxWidth) const
{
    const QSize size = m_content->measure(isVertical() ? maxWidth : unbounded);
    return {std::min(size.width(), maxWidth), size.height()};
}

int ScrollElement::leastContentWidth() const
{
    return 0;
}

Qt::Orientations ScrollElement::contentFills() const
{
    return isVertical() && !m_fitsContent ? Qt::Horizontal | Qt::Vertical : Qt::Horizontal;
}

void ScrollElement::layoutContent(const QRect& rect)
{
    const QSize wanted = m_content->measure(isVertical() ? rect.width() : unbounded);
    m_contentSize = isVertical() ? QSize(rect.width(), std::max(wanted.height(), rect.height()))
                                 : QSize(std::max(wanted.width(), rect.width()), rect.height());
    const QSize overflow = m_contentSize - rect.size();

    m_bar->setPageStep(isVertical() ? rect.height() : rect.width());
    m_bar->setMaximum(isVertical() ? overflow.height() : overflow.width());
    m_bar->setGeometry(isVertical() ? QRect(width() - barThickness, 2, barThickness, height() - 4)
                                    : QRect(2, height() - barThickness, width() - 4, barThickness));
    m_bar->setVisible(m_showsIndicator && m_bar->maximum() > 0);
    placeContent();

    if (const Request request = std::exchange(m_request, {}); request.target)
        fulfil(request);
}

void ScrollElement::placeContent()
{
    const QPoint shift = isVertical() ? QPoint(0, m_bar->value()) : QPoint(m_bar->value(), 0);
    m_content->place({contentRect().topLeft() - shift, m_contentSize});
}

void ScrollElement::fulfil(const Request& request)
{
    const QRect target(request.target->mapTo(this, QPoint()), request.target->size());
    const int start = m_bar->value() + (isVertical() ? target.top() : target.left());
    const int end = start + (isVertical() ? target.height() : target.width());
    const int page = m_bar->pageStep();

    int position = 0;
    switch (request.anchor) {
    case Anchor::Nearest:
        position = std::min(std::max(m_bar->value(), end + revealMargin - page), start - revealMargin);
        break;
    case Anchor::Center: position = (start + end - page) / 2; break;
    case Anchor::End: position = end + revealMargin - page; break;
    }
    m_glide.jumpTo(m_bar->value());
    m_glide.animateTo(std::clamp(position, 0, m_bar->maximum()), request.motion);
}

void ScrollElement::wheelEvent(QWheelEvent* event)
{
    if (m_bar->maximum() == 0) {
        event->ignore();
        return;
    }
    m_glide.jumpTo(m_bar->value());
    static_cast<QObject*>(m_bar)->event(event);
}

void ScrollElement::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_PageDown)
        m_bar->triggerAction(QScrollBar::SliderPageStepAdd);
    else if (event->key() == Qt::Key_PageUp)
        m_bar->triggerAction(QScrollBar::SliderPageStepSub);
    else
        Element::keyPressEvent(event);
}

Scroll::Scroll(const View& content, Qt::Orientation axis)
    : ViewOf(new ScrollElement(content, axis))
{
}

} // namespace orv
