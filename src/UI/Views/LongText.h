#pragma once

#include <QFont>
#include <QTextLayout>

#include <vector>

namespace orv {

/// The lines of a text that is too long to shape as a whole, which takes Qt seconds for a megabyte. They are broken by
/// the sum of their characters' widths, and only those in view are shaped.
class LongText {
public:
    /// The number of code units from which a text counts as long.
    static constexpr qsizetype threshold = 8000;

    /// Lines end at `QChar::LineSeparator`, as they do in a `QTextLayout`.
    LongText(QString text, const QFont& font, int width, int lineSpacing);

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] QSize extent() const;
    [[nodiscard]] int lineCount() const { return static_cast<int>(m_starts.size()); }
    [[nodiscard]] QString line(int index) const;
    /// The place in the text that is nearest to `point`.
    [[nodiscard]] int positionAt(QPointF point) const;

    void draw(QPainter& painter, QPointF origin, const QList<QTextLayout::FormatRange>& selections,
              const QRect& clip) const;

private:
    [[nodiscard]] int lineAt(double y) const;
    QTextLine shape(int index, QTextLayout& layout) const;

    QString m_text;
    QFont m_font;
    int m_width;
    int m_lineSpacing;
    int m_step;
    std::vector<int> m_starts;
};

} // namespace orv
