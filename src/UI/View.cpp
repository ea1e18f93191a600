#include "UI/View.h"

#include "UI/Views/Scroll.h"

#include <QTimer>

namespace orv {
namespace {

/// Lets a plain widget stand in a stack, sized by its own hints.
class WidgetHost : public Element {
public:
    explicit WidgetHost(QWidget* widget)
        : m_widget(widget)
    {
        widget->setParent(this);
        setFocusProxy(widget);
    }

private:
    [[nodiscard]] QSize contentSize(int maxWidth) const override
    {
        const QSize hint = m_widget->sizeHint().expandedTo(m_widget->minimumSize()).boundedTo(m_widget->maximumSize());
        const int width = contentFills() & Qt::Horizontal ? maxWidth : std::min(hint.width(), maxWidth);
        return {std::min(hint.width(), width),
                m_widget->hasHeightForWidth() ? m_widget->heightForWidth(width) : hint.height()};
    }

    [[nodiscard]] int leastContentWidth() const override
    {
        return contentFills() & Qt::Horizontal ? m_widget->minimumWidth() : Element::leastContentWidth();
    }

    [[nodiscard]] Qt::Orientations contentFills() const override
    {
        return m_widget->sizePolicy().expandingDirections();
    }
    void layoutContent(const QRect& rect) override { m_widget->setGeometry(rect); }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && parentElement())
            invalidateLayout();
        return Element::event(event);
    }

    QWidget* m_widget;
};

/// Calls `action` whenever `condition` turns true while the element is on screen, or the element appears with it true.
class Trigger : public QObject {
public:
    Trigger(Element& element, const Value<bool>& condition, Action action)
        : QObject(&element)
        , m_action(std::move(action))
    {
        element.installEventFilter(this);
        element.follow(condition, [this, &element](bool now) {
            if (!std::exchange(m_isTrue, now) && now && element.isVisible())
                m_action();
        });
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_isTrue)
            m_action();
        return false;
    }

    Action m_action;
    bool m_isTrue = false;
};

} // namespace

View::View()
    : ViewOf(new Element)
{
    visible(false);
}

Element* detail::hosted(QWidget* widget)
{
    auto* element = dynamic_cast<Element*>(widget);
    return element ? element : new WidgetHost(widget);
}

void detail::setToolTip(Element& element, const QString& text)
{
    if (text == element.accessibleDescription())
        return;
    element.setAccessibleDescription(text);
    // Qt takes a tooltip that looks like markup for markup, and these may hold a file name.
    element.setToolTip(text.isEmpty() ? text : "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>");
}

void detail::takeFocusWhen(Element& element, const Value<bool>& wanted)
{
    new Trigger(element, wanted, [&element] {
        element.setFocus();
        // The refresh under way may be about to enable it.
        if (!element.isEnabled())
            QTimer::singleShot(0, &element, qOverload<>(&QWidget::setFocus));
    });
}

void detail::revealWhen(Element& element, const Value<bool>& wanted, Motion motion)
{
    new Trigger(element, wanted, [&element, motion] {
        if (ScrollElement* scroll = ScrollElement::enclosing(element))
            scroll->reveal(element, ScrollElement::Anchor::Nearest, motion);
    });
}

} // namespace orv
