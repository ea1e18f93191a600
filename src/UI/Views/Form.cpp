#include "UI/Views/Form.h"

#include "UI/Views/Scroll.h"

#include <QPainter>

namespace orv {
namespace {

constexpr int rowInset = 12;

class NoteElement : public TextElement {};

bool isNote(const Element* row)
{
    return dynamic_cast<const NoteElement*>(row) != nullptr;
}

class SectionRows : public StackElement {
public:
    SectionRows()
        : StackElement(Axis::Vertical)
    {
    }

private:
    void layoutContent(const QRect& rect) override
    {
        StackElement::layoutContent(rect);
        update();
    }

    void paintContent(QPainter& painter, const QRect& rect) override
    {
        for (const Element* row : shownItems()) {
            const int top = row->y() - row->box().margin.top();
            if (top > rect.top() && row->height() > 0 && !isNote(row))
                painter.fillRect(rowInset, top, rect.width() - 2 * rowInset, 1, Theme::white(0.07));
        }
    }
};

} // namespace

Section::Section(std::initializer_list<View> rows)
    : Section(Views(rows))
{
}

Section::Section(const Views& rows)
    : m_rows(new SectionRows)
    , m_header(std::initializer_list<View>{})
    , m_footer(std::initializer_list<View>{})
    , m_whole{m_header, View(m_rows).fillWidth().background(Theme::white(0.045)).border(Theme::white(0.07)).radius(10),
              m_footer}
{
    for (const View& row : rows)
        add(row);
}

Section Section::header(const Value<QString>& title) const
{
    m_header.add(Text(title).semibold().margin({rowInset, 0, rowInset, 8}));
    return *this;
}

Section Section::footer(const Value<QString>& text) const
{
    m_footer.add(
        Text(text).style(TextStyle::Caption).secondary().wrapping().lineSpacing(2).margin({rowInset, 8, rowInset, 0}));
    return *this;
}

Section Section::visible(const Value<bool>& shown) const
{
    m_whole.visible(shown);
    return *this;
}

Section Section::add(const View& row) const
{
    const bool continuesRow = isNote(row.element()) && !m_rows->items().empty();
    if (continuesRow)
        row.margin({rowInset, -3, rowInset, 10});
    else if (row.element()->box().margin.isNull())
        row.margin(rowInset, 8).minHeight(std::max(row.element()->box().minimum.height(), 24));
    m_rows->add(row);
    return *this;
}

Form::Form(std::initializer_list<View> sections)
    : ViewOf(Scroll(Column(Views(sections)).spacing(18).padding(20)).element())
{
}

Text Note(const Value<QString>& text)
{
    return Text(text, new NoteElement).style(TextStyle::Caption).tertiary().wrapping().lineSpacing(2);
}

Row LabeledRow(const Value<QString>& title, const View& control)
{
    return Row{Text(title).wrapping(), Spacer(), control};
}

} // namespace orv
