#include "UI/Views/Text.h"

#include "Platform/Desktop.h"

#include <QMouseEvent>

namespace orv {
namespace {

class SelectableTextElement : public TextElement {
public:
    SelectableTextElement()
    {
        setCursor(Qt::IBeamCursor);
        setFocusPolicy(Qt::ClickFocus);
        handlers().contextMenu = [this](QPoint position) {
            showMenu({{.title = "Copy", .action = [this] { copy(); }}}, position, this);
        };
    }

private:
    [[nodiscard]] int start() const { return std::min(m_anchor, m_cursor); }
    [[nodiscard]] int length() const { return std::abs(m_cursor - m_anchor); }

    void select(int anchor, int cursor)
    {
        m_anchor = anchor;
        m_cursor = cursor;
        update();
    }

    /// Nothing or everything selected copies the whole text, including what truncation hides.
    void copy() const
    {
        const bool isPart = length() > 0 && length() < shownText().size();
        Desktop::shared().clipboard->writeText(
            isPart ? shownText().mid(start(), length()).replace(QChar::LineSeparator, '\n') : text());
    }

    [[nodiscard]] QList<QTextLayout::FormatRange> selections() const override
    {
        QTextCharFormat format;
        format.setBackground(Theme::faded(Theme::accent, 0.55));
        format.setForeground(Theme::white());
        return length() > 0 ? QList<QTextLayout::FormatRange>{{start(), length(), format}} : TextElement::selections();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            select(positionAt(event->position()), positionAt(event->position()));
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            select(m_anchor, positionAt(event->position()));
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        const QString shown = shownText();
        int from = positionAt(event->position());
        int to = from;
        while (from > 0 && !shown[from - 1].isSpace())
            --from;
        while (to < shown.size() && !shown[to].isSpace())
            ++to;
        select(from, to);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Copy))
            copy();
        else if (event->matches(QKeySequence::SelectAll))
            select(0, static_cast<int>(shownText().size()));
        else
            TextElement::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        if (event->reason() != Qt::PopupFocusReason)
            select(0, 0);
    }

    int m_anchor = 0;
    int m_cursor = 0;
};

} // namespace

Text SelectableText(const Value<QString>& text)
{
    return Text(text, new SelectableTextElement);
}

} // namespace orv
