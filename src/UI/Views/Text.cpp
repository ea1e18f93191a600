#include "UI/Views/Text.h"

#include <QPainter>

#include <cmath>

namespace orv {
namespace {

/// More than any line can show. A text of few lines is cut to this first, so that a huge one costs nothing.
constexpr qsizetype longestLine = 600;

QString withLineBreaks(QString text, QChar lineBreak)
{
    return text.remove('\r').replace('\n', lineBreak);
}

/// Takes the backticks out of `text`, and returns formats for what stood between them.
QList<QTextLayout::FormatRange> extractCode(QString& text, const QFont& font)
{
    QTextCharFormat code;
    code.setFont(Theme::font(font.pixelSize(), font.weight(), Theme::Design::Monospaced));

    QList<QTextLayout::FormatRange> ranges;
    const QStringList pieces = std::exchange(text, {}).split('`');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 1)
            ranges.append({static_cast<int>(text.size()), static_cast<int>(pieces[i].size()), code});
        text += pieces[i];
    }
    return ranges;
}

/// `ranges` moved by `shift` and cut to a text of `length`.
QList<QTextLayout::FormatRange> shifted(QList<QTextLayout::FormatRange> ranges, qsizetype shift, qsizetype length)
{
    for (QTextLayout::FormatRange& range : ranges) {
        const auto start = std::clamp<qsizetype>(range.start + shift, 0, length);
        const auto end = std::clamp<qsizetype>(range.start + range.length + shift, start, length);
        range.start = static_cast<int>(start);
        range.length = static_cast<int>(end - start);
    }
    ranges.removeIf([](const QTextLayout::FormatRange& range) { return range.length == 0; });
    return ranges;
}

} // namespace

void TextElement::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_layoutWidth = -1;
    invalidateLayout();
    update();
}

void TextElement::changeOptions(const std::function<void(Options&)>& change)
{
    const Options before = m_options;
    change(m_options);
    if (m_options == before)
        return;
    m_layoutWidth = -1;
    invalidateLayout();
    update();
}

QAccessible::Role TextElement::accessibleRole() const
{
    return handlers().click ? QAccessible::Button : QAccessible::StaticText;
}

QSize TextElement::contentSize(int maxWidth) const
{
    layOut(maxWidth);
    return m_extent;
}

int TextElement::leastContentWidth() const
{
    return 0;
}

void TextElement::paintContent(QPainter& painter, const QRect&)
{
    painter.setPen(foreground());
    const QPointF origin = linesOrigin();
    const QRect inView = visibleRegion().boundingRect();
    if (m_longText)
        m_longText->draw(painter, origin, selections(), inView);
    else
        m_layout.draw(&painter, origin, selections(), inView.united(QRect(0, 0, 1, 1)));
}

QString TextElement::shownText() const
{
    layOut(contentRect().width());
    return m_longText ? m_longText->text() : m_layout.text();
}

int TextElement::positionAt(QPointF point) const
{
    point -= linesOrigin();
    if (m_longText)
        return m_longText->positionAt(point);
    int index = 0;
    while (index + 1 < m_layout.lineCount() && m_layout.lineAt(index + 1).y() <= point.y())
        ++index;
    return m_layout.lineCount() == 0 ? 0 : m_layout.lineAt(index).xToCursor(point.x());
}

QRectF TextElement::caretRect(qsizetype position) const
{
    const QPointF origin = linesOrigin();
    const QFontMetricsF metrics(m_layout.font());
    if (m_longText || m_layout.lineCount() == 0)
        return {origin, QSizeF(1, metrics.height())};
    const auto shown = static_cast<int>(std::clamp<qsizetype>(position + m_elisionShift, 0, m_layout.text().size()));
    QTextLine line = m_layout.lineForTextPosition(shown);
    if (!line.isValid())
        line = m_layout.lineAt(m_layout.lineCount() - 1);
    const double top = line.y() + line.ascent() - metrics.ascent();
    return {origin + QPointF(std::round(line.cursorToX(shown)), top), QSizeF(1, metrics.height())};
}

QPointF TextElement::linesOrigin() const
{
    const QRect room = contentRect();
    layOut(room.width());
    return aligned(m_extent.boundedTo(room.size()), room, box().alignment).topLeft();
}

void TextElement::layOut(int width) const
{
    QFont font = textFont();
    font.setUnderline(m_options.isUnderlined);
    if (m_options.tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_options.tracking);
    // Any width between the one that the lines took and the one that they were offered gives the same lines.
    if (width >= m_extent.width() && width <= m_layoutWidth && font == m_layout.font())
        return;
    m_layoutWidth = width;

    const bool isSingle = m_options.lineLimit == 1;
    QString text = m_text;
    if (const qsizetype most = longestLine * m_options.lineLimit; text.size() > 2 * most)
        text = text.first(most) + text.last(most);
    text = withLineBreaks(text, isSingle ? QChar(' ') : QChar(QChar::LineSeparator));

    m_layout.setFont(font);
    m_longText.reset();
    if (m_options.lineLimit == unbounded && text.size() >= LongText::threshold) {
        m_extent = m_longText.emplace(text, font, width, m_options.lineSpacing).extent();
        return;
    }

    m_elisionShift = 0;
    m_layout.setFormats(m_options.hasInlineCode ? extractCode(text, font) : m_options.formats);
    const QFontMetricsF metrics(font);
    const qsizetype rest = flow(text, isSingle ? unbounded : width);
    if (isSingle && m_extent.width() > width) {
        const QString shown = metrics.elidedText(text, m_options.truncation, width);
        // What is typed grows at the end, and is cut at the start: its formats keep to the characters that they were
        // on.
        if (m_options.truncation == Qt::ElideLeft)
            m_elisionShift = shown.size() - text.size();
        if (!m_options.hasInlineCode)
            m_layout.setFormats(shifted(m_options.formats, m_elisionShift, shown.size()));
        flow(shown, unbounded);
        m_extent.setWidth(width);
    } else if (rest < text.size()) {
        const int lastLine = m_layout.lineAt(m_layout.lineCount() - 1).textStart();
        const QString tail = text.sliced(lastLine, rest - lastLine).trimmed() + "…";
        flow(text.first(lastLine) + metrics.elidedText(tail, Qt::ElideRight, width), width);
        m_extent.setWidth(width);
    }
}

qsizetype TextElement::flow(const QString& text, int width) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    m_layout.setText(text);

    // Every line is as tall as the face's own, so that an emoji or another script does not shift its neighbours.
    const QFontMetricsF metrics(m_layout.font());
    const int lineHeight = qRound(metrics.height());
    const int step = lineHeight + m_options.lineSpacing;
    double widest = 0;
    qsizetype end = 0;

    m_layout.beginLayout();
    while (m_layout.lineCount() < m_options.lineLimit) {
        QTextLine line = m_layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        widest = std::max(widest, line.naturalTextWidth());
        end = line.textStart() + line.textLength();
    }
    m_layout.endLayout();

    for (int i = 0; i < m_layout.lineCount(); ++i) {
        QTextLine line = m_layout.lineAt(i);
        const double spare = widest - line.naturalTextWidth();
        const double x = box().alignment & Qt::AlignHCenter ? spare / 2 : box().alignment & Qt::AlignRight ? spare : 0;
        const double baseline = std::round(metrics.ascent() + (lineHeight - metrics.height()) / 2);
        line.setPosition({std::round(x), i * step + baseline - line.ascent()});
    }
    // One pixel more than the glyphs advance, so that laying the lines out at this width breaks them the same way.
    const int extent = text.isEmpty() ? 0 : std::min(static_cast<int>(widest) + 1, width);
    m_extent = {extent, std::max(m_layout.lineCount(), 1) * step - m_options.lineSpacing};
    return end;
}

Text::Text(const Value<QString>& text, TextElement* element)
    : ViewOf(element)
{
    follow(text, [](TextElement& shown, const QString& now) { shown.setText(now); });
}

Text CapsuleBadge(const Value<QString>& text, const Value<QColor>& color, const Value<QColor>& background)
{
    return Text(text)
        .style(TextStyle::Caption2)
        .semibold()
        .color(color)
        .padding(5, 1)
        .radius(capsule)
        .background(background);
}

} // namespace orv
