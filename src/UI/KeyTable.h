#pragma once

#include <QKeyEvent>

#include <functional>
#include <vector>

namespace orv {

/// What must be held for a row of a key table to apply.
enum class Modifier {
    Any,
    None, ///< Neither Ctrl, Alt, Shift nor Super.
    Shift, ///< At least Shift.
    Command, ///< At least Ctrl.
    CommandShift,
};

/// The keys of a panel, tried from the top. `Qt::Key_Return` also stands for the keypad's Enter, and `Qt::Key_Tab` for
/// Shift+Tab.
class KeyTable {
public:
    struct Row {
        int key;
        Modifier modifier;
        std::function<void()> action;
        std::function<bool()> when; ///< Without one the row always applies.
    };

    KeyTable() = default;
    KeyTable(std::initializer_list<Row> rows);

    void add(Row row) { m_rows.push_back(std::move(row)); }

    /// Runs the first row that applies, and tells whether there was one.
    bool handle(const QKeyEvent& event) const;

private:
    std::vector<Row> m_rows;
};

/// What the key adds to a typed filter: nothing for a command, a control character or a key without text.
QString typedText(const QKeyEvent& event);

} // namespace orv
