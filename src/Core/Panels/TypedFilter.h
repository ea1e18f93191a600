#pragma once

#include "Core/Panels/Composition.h"
#include "UI/Views/Text.h"

namespace orv {

/// The line of a palette that shows what has been typed and, after it, what an input method is composing, underlined
/// as a text field shows it. The panel keeps the keyboard, passes the input method's events on to the filter that it
/// shows, and answers the input method's questions with the filter's caret, so that candidates appear beside it.
class TypedFilterElement : public TextElement {
public:
    TypedFilterElement();

    /// The one that `window` shows, if any.
    [[nodiscard]] static TypedFilterElement* shownIn(const QWidget& window);

    void setQuery(const QString& query);
    void setPlaceholder(const QString& placeholder);
    void setPlaceholderColor(const QColor& color);
    /// Shown before the query once something is typed or composed, such as "Filter: ".
    void setPrefix(const QString& prefix);
    /// Whether an input method may compose here. While it may not, keys reach the palette just as they are pressed.
    void setComposes(bool composes);
    [[nodiscard]] bool composes() const { return m_composes; }

    /// Takes an input method's event, and returns the text that it committed, which the palette adds to its filter.
    QString takeInput(const QInputMethodEvent& event);
    /// Answers an input method's question, with places in this element's coordinates.
    [[nodiscard]] QVariant answer(Qt::InputMethodQuery query) const;
    [[nodiscard]] const Composition& composition() const { return m_composition; }

protected:
    bool event(QEvent* event) override;
    void paintContent(QPainter& painter, const QRect& rect) override;

private:
    /// Shows the query, the composition and the placeholder as they are now, and tells the input method of the caret.
    void present();
    [[nodiscard]] QRectF caret() const;
    [[nodiscard]] bool showsPlaceholder() const { return m_query.isEmpty() && !m_composition.isActive(); }
    /// Where the query ends in the text shown.
    [[nodiscard]] int queryEnd() const { return static_cast<int>(m_prefix.size() + m_query.size()); }

    QString m_query;
    QString m_placeholder;
    QString m_prefix;
    QColor m_placeholderColor = Theme::tertiary;
    bool m_composes = true;
    Composition m_composition;
};

struct TypedFilter : ViewOf<TypedFilter, TypedFilterElement> {
    /// Shows `placeholder` while nothing is typed or composed.
    TypedFilter(const Value<QString>& query, const Value<QString>& placeholder);

    TypedFilter placeholderColor(const Value<QColor>& color) const
    {
        return follow(color, [](TypedFilterElement& e, const QColor& now) { e.setPlaceholderColor(now); });
    }
    TypedFilter prefix(const QString& prefix) const
    {
        return with([&](TypedFilterElement& e) { e.setPrefix(prefix); });
    }
    TypedFilter composing(const Value<bool>& composes) const
    {
        return follow(composes, [](TypedFilterElement& e, bool now) { e.setComposes(now); });
    }
};

} // namespace orv
