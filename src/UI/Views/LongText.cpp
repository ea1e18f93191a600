#include "UI/Views/LongText.h"

#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

namespace orv {
namespace {

constexpr double tabWidth = 80;
/// Leaves room for a few such texts in one widget, whose height Qt limits.
constexpr int greatestHeight = QWIDGETSIZE_MAX / 4;
/// Ends a line of characters that have no width, so that no line is slow to shape.
constexpr int longestLine = 1000;

/// The width of each code unit on its own, rather too much than too little.
class Advances {
public:
    explicit Advances(const QFont& font)
        : m_metrics(font)
        , m_em(font.pixelSize())
    {
        m_known['\t'] = tabWidth;
    }

    double of(QChar character)
    {
        // Asking about thousands of ideographs and emoji would be slow, and they are all alike.
        if (character.unicode() >= firstWide)
            return character.isSurrogate() ? m_em * 0.7 : m_em * 1.05;
        double& known = m_known[character.unicode()];
        if (known < 0)
            known = m_metrics.horizontalAdvance(character);
        return known;
    }

private:
    static constexpr char16_t firstWide = 0x2E80;

    QFontMetricsF m_metrics;
    double m_em;
    std::vector<double> m_known = std::vector<double>(firstWide, -1);
};

bool continuesCharacter(QStringView text, int index)
{
    constexpr QChar joiner{0x200D};
    return text[index].isLowSurrogate() || text[index].isMark() || text[index] == joiner || text[index - 1] == joiner;
}

/// Where the line after the one at `start` begins: behind a blank where there is one.
int endOfLine(QStringView text, int start, double width, Advances& advances)
{
    int afterWord = 0;
    double used = 0;
    for (int i = start; i < text.size(); ++i) {
        if (text[i] == QChar::LineSeparator)
            return i + 1;
        if (i - start >= longestLine && !text[i].isLowSurrogate())
            return i;
        used += advances.of(text[i]);
        if (text[i] == ' ' || text[i] == '\t') {
            afterWord = i + 1;
        } else if (used > width && i > start) {
            if (afterWord > 0)
                return afterWord;
            if (!continuesCharacter(text, i))
                return i;
        }
    }
    return static_cast<int>(text.size());
}

} // namespace

LongText::LongText(QString text, const QFont& font, int width, int lineSpacing)
    : m_text(std::move(text))
    , m_font(font)
    , m_width(width)
    , m_lineSpacing(lineSpacing)
    , m_step(qRound(QFontMetricsF(font).height()) + lineSpacing)
    , m_starts{0}
{
    Advances advances(font);
    const double room = width - font.pixelSize(); // Shaping can make a line a little wider than its characters.
    for (int start = 0; (start = endOfLine(m_text, start, room, advances)) < m_text.size();)
        m_starts.push_back(start);
}

QSize LongText::extent() const
{
    return {m_width, std::min(lineCount(), greatestHeight / m_step) * m_step - m_lineSpacing};
}

QString LongText::line(int index) const
{
    const qsizetype end = index + 1 < lineCount() ? m_starts[index + 1] : m_text.size();
    return m_text.sliced(m_starts[index], end - m_starts[index]).remove(QChar::LineSeparator);
}

int LongText::positionAt(QPointF point) const
{
    const int index = lineAt(point.y());
    QTextLayout layout;
    return m_starts[index] + shape(index, layout).xToCursor(point.x());
}

void LongText::draw(QPainter& painter, QPointF origin, const QList<QTextLayout::FormatRange>& selections,
                    const QRect& clip) const
{
    const int last = lineAt(clip.bottom() - origin.y());
    for (int index = lineAt(clip.top() - origin.y()); index <= last; ++index) {
        QTextLayout layout;
        const QTextLine shaped = shape(index, layout);

        QList<QTextLayout::FormatRange> inLine;
        for (const QTextLayout::FormatRange& range : selections) {
            const int from = std::max(range.start - m_starts[index], 0);
            const int to = std::min(range.start + range.length - m_starts[index], shaped.textLength());
            if (from < to)
                inLine.append({from, to - from, range.format});
        }
        const double baseline = index * m_step + std::round(QFontMetricsF(m_font).ascent());
        layout.draw(&painter, origin + QPointF(0, baseline - shaped.ascent()), inLine);
    }
}

int LongText::lineAt(double y) const
{
    return std::clamp(static_cast<int>(y / m_step), 0, lineCount() - 1);
}

QTextLine LongText::shape(int index, QTextLayout& layout) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setTabStopDistance(tabWidth);
    layout.setTextOption(option);
    layout.setFont(m_font);
    layout.setText(line(index));

    layout.beginLayout();
    QTextLine shaped = layout.createLine();
    shaped.setLineWidth(m_width);
    layout.endLayout();
    return shaped;
}

} // namespace orv
