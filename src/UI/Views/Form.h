#pragma once

#include "UI/Views/Stacks.h"
#include "UI/Views/Text.h"

namespace orv {

/// A rounded group of rows with hairlines between them. A row that is not `visible` leaves no gap.
class Section {
public:
    Section(std::initializer_list<View> rows);
    explicit Section(const Views& rows = {});

    Section header(const Value<QString>& title) const;
    Section footer(const Value<QString>& text) const;
    Section visible(const Value<bool>& shown) const;
    /// A row gets the usual margins unless it has some of its own.
    Section add(const View& row) const;

    operator View() const { return m_whole; }

private:
    StackElement* m_rows;
    Layers m_header;
    Layers m_footer;
    Column m_whole;
};

/// The scrolling body of a settings page: sections from top to bottom.
struct Form : ViewOf<Form> {
    Form(std::initializer_list<View> sections);
};

/// A small wrapping remark. In a section it belongs to the row above it, with no line between them.
Text Note(const Value<QString>& text);

/// A row with its title at the left and a control at the right.
Row LabeledRow(const Value<QString>& title, const View& control);

} // namespace orv
