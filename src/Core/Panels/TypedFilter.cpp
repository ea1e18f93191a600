#include "Core/Panels/TypedFilter.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>

namespace orv {

TypedFilterElement::TypedFilterElement()
{
    changeOptions([](Options& options) { options.truncation = Qt::ElideLeft; });
}

TypedFilterElement* TypedFilterElement::shownIn(const QWidget& window)
{
    // Elements have no meta-object of their own, so findChildren would take any widget for one.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* filter = dynamic_cast<TypedFilterElement*>(child); filter && filter->isVisibleTo(&window))
            return filter;
    }
    return nullptr;
}

void TypedFilterElement::setQuery(const QString& query)
{
    if (std::exchange(m_query, query) != query)
        present();
}

void TypedFilterElement::setPlaceholder(const QString& placeholder)
{
    if (std::exchange(m_placeholder, placeholder) != placeholder)
        present();
}

void TypedFilterElement::setPlaceholderColor(const QColor& color)
{
    if (std::exchange(m_placeholderColor, color) != color)
        present();
}

void TypedFilterElement::setPrefix(const QString& prefix)
{
    if (std::exchange(m_prefix, prefix) != prefix)
        present();
}

void TypedFilterElement::setComposes(bool composes)
{
    if (std::exchange(m_composes, composes) == composes)
        return;
    if (!composes && m_composition.isActive()) {
        m_composition.clear();
        QGuiApplication::inputMethod()->reset();
    }
    present();
    if (isActiveWindow())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

QString TypedFilterElement::takeInput(const QInputMethodEvent& event)
{
    const QString committed = m_composition.apply(event);
    if (!m_composes)
        m_composition.clear();
    present();
    return committed;
}

QVariant TypedFilterElement::answer(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled: return m_composes;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: return caret();
    case Qt::ImFont: return textFont();
    case Qt::ImHints: return static_cast<int>(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    default: return {};
    }
}

bool TypedFilterElement::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (isActiveWindow())
            QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        break;
    case QEvent::Hide:
        // The input method drops what it was composing when the panel loses the keyboard.
        if (m_composition.isActive()) {
            m_composition.clear();
            present();
        }
        if (isActiveWindow())
            QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_composition.isActive() && isActiveWindow())
            QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
        break;
    default: break;
    }
    return TextElement::event(event);
}

void TypedFilterElement::paintContent(QPainter& painter, const QRect& rect)
{
    TextElement::paintContent(painter, rect);
    if (m_composition.showsCaret())
        painter.fillRect(caret(), foreground());
}

void TypedFilterElement::present()
{
    const bool isEmpty = showsPlaceholder();
    setText(isEmpty ? m_placeholder : m_prefix + m_query + m_composition.text());
    changeOptions([&](Options& options) { options.formats = m_composition.formats(queryEnd()); });
    changeLook([&](Look& look) { look.foreground = isEmpty ? m_placeholderColor : Theme::primary; });
    update();
    if (isActiveWindow())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImFont);
}

QRectF TypedFilterElement::caret() const
{
    return caretRect(showsPlaceholder() ? 0 : queryEnd() + m_composition.caret());
}

TypedFilter::TypedFilter(const Value<QString>& query, const Value<QString>& placeholder)
    : ViewOf(new TypedFilterElement)
{
    follow(query, [](TypedFilterElement& e, const QString& now) { e.setQuery(now); });
    follow(placeholder, [](TypedFilterElement& e, const QString& now) { e.setPlaceholder(now); });
}

} // namespace orv
