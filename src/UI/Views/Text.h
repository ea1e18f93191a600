#pragma once

#include "UI/View.h"
#include "UI/Views/LongText.h"

#include <QTextLayout>

namespace orv {

/// Plain text, never markup: on one line and cut to fit, unless it is allowed more.
class TextElement : public Element {
public:
    struct Options {
        int lineLimit = 1;
        Qt::TextElideMode truncation = Qt::ElideRight;
        int lineSpacing = 0;
        double tracking = 0;
        bool isUnderlined = false;
        bool hasInlineCode = false;
        /// Formats over parts of the text, such as an input method's composition. Not with inline code.
        QList<QTextLayout::FormatRange> formats;

        bool operator==(const Options&) const = default;
    };

    [[nodiscard]] const QString& text() const { return m_text; }
    void setText(const QString& text);
    void changeOptions(const std::function<void(Options&)>& change);

    [[nodiscard]] QAccessible::Role accessibleRole() const override;

protected:
    [[nodiscard]] QSize contentSize(int maxWidth) const override;
    [[nodiscard]] int leastContentWidth() const override;
    void paintContent(QPainter& painter, const QRect& rect) override;

    /// The text as it is drawn now, and the place in it that is nearest to a point of this element.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] int positionAt(QPointF point) const;
    /// Where a caret before `position` of the text stands, one pixel wide and a line tall; where the text is cut, at
    /// the nearest place that is shown.
    [[nodiscard]] QRectF caretRect(qsizetype position) const;
    [[nodiscard]] virtual QList<QTextLayout::FormatRange> selections() const { return {}; }

private:
    [[nodiscard]] QPointF linesOrigin() const;
    void layOut(int width) const;
    /// Lays out as many lines as are allowed, and returns where the text that did not fit begins.
    qsizetype flow(const QString& text, int width) const;

    QString m_text;
    Options m_options;
    mutable QTextLayout m_layout;
    mutable std::optional<LongText> m_longText; ///< Takes the place of `m_layout` for a long wrapping text.
    mutable QSize m_extent;
    mutable int m_layoutWidth = -1;
    /// How far the positions of the shown text lie from those of the text, where its start is cut.
    mutable qsizetype m_elisionShift = 0;
};

struct Text : ViewOf<Text, TextElement> {
    explicit Text(const Value<QString>& text, TextElement* element = new TextElement);

    /// As many lines as it needs. With `centered()`, each line is centred.
    Text wrapping() const { return lineLimit(unbounded); }
    Text lineLimit(int lines) const { return option(Value<int>(lines), &TextElement::Options::lineLimit); }
    Text lineSpacing(int spacing) const { return option(Value<int>(spacing), &TextElement::Options::lineSpacing); }
    Text tracking(double spacing) const { return option(Value<double>(spacing), &TextElement::Options::tracking); }
    /// Where a single line is cut; the default is at its end.
    Text truncation(Qt::TextElideMode mode) const
    {
        return option(Value<Qt::TextElideMode>(mode), &TextElement::Options::truncation);
    }
    Text truncateMiddle() const { return truncation(Qt::ElideMiddle); }
    Text underlined(const Value<bool>& on) const { return option(on, &TextElement::Options::isUnderlined); }
    /// Sets the spans between backticks in the monospaced face. For Orv's own sentences only.
    Text inlineCode() const { return option(Value<bool>(true), &TextElement::Options::hasInlineCode); }

private:
    template <typename T>
    Text option(const Value<T>& value, T TextElement::Options::*member) const
    {
        return follow(value, [member](TextElement& text, const T& now) {
            text.changeOptions([&](TextElement::Options& options) { options.*member = now; });
        });
    }
};

/// Text that can be selected with the pointer and copied.
Text SelectableText(const Value<QString>& text);

/// A word or two in small bold type on a capsule, such as "default" or "built-in".
Text CapsuleBadge(const Value<QString>& text, const Value<QColor>& color, const Value<QColor>& background);

} // namespace orv
