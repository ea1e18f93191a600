#include "UI/KeyTable.h"

#include <algorithm>

namespace orv {
namespace {

constexpr Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

int plainKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Enter: return Qt::Key_Return;
    case Qt::Key_Backtab: return Qt::Key_Tab;
    default: return event.key();
    }
}

/// A digit also goes by its place in the top row, where some layouts need Shift to type it.
bool isKey(const QKeyEvent& event, int key)
{
    constexpr int scanCodeOf1 = 10;
    const bool isDigit = key >= Qt::Key_1 && key <= Qt::Key_9;
    return key == plainKey(event) || (isDigit && int(event.nativeScanCode()) == scanCodeOf1 + key - Qt::Key_1);
}

bool isSatisfied(Modifier wanted, Qt::KeyboardModifiers held)
{
    switch (wanted) {
    case Modifier::Any: return true;
    case Modifier::None: return !(held & (commandKeys | Qt::ShiftModifier));
    case Modifier::Shift: return held.testFlag(Qt::ShiftModifier);
    case Modifier::Command: return held.testFlag(Qt::ControlModifier);
    case Modifier::CommandShift: return held.testFlags(Qt::ControlModifier | Qt::ShiftModifier);
    }
    Q_UNREACHABLE();
}

} // namespace

KeyTable::KeyTable(std::initializer_list<Row> rows)
    : m_rows(rows)
{
}

bool KeyTable::handle(const QKeyEvent& event) const
{
    for (const Row& row : m_rows) {
        if (isKey(event, row.key) && isSatisfied(row.modifier, event.modifiers()) && (!row.when || row.when())) {
            const std::function<void()> action = row.action; // It may replace this table.
            action();
            return true;
        }
    }
    return false;
}

QString typedText(const QKeyEvent& event)
{
    const bool hasControl = std::ranges::any_of(event.text().toUcs4(), [](char32_t c) {
        return QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format;
    });
    return hasControl || (event.modifiers() & commandKeys) ? QString() : event.text();
}

} // namespace orv
