#include "App/Launcher/LauncherKeys.h"

#include "App/Launcher/LauncherGeometry.h"
#include "Core/Text/Strings.h"

namespace orv {

LauncherKeys::LauncherKeys(ToolLauncherModel& model, Actions actions)
    : m_model(model)
    , m_actions(std::move(actions))
{
    const auto arranging = [this] { return m_model.isArranging(); };
    const auto filtering = [this] { return !m_model.query().isEmpty(); };
    const auto erase = [this] { m_model.setQuery(withoutLastCharacter(m_model.query())); };

    // clang-format off
    m_table = {
        {Qt::Key_E,         Modifier::Command, [this] { toggleArrange(); }},
        {Qt::Key_Return,    Modifier::Any,     [this] { toggleArrange(); },      arranging},
        {Qt::Key_Return,    Modifier::Any,     [this] { run(m_model.selectionIndex()); }},
        {Qt::Key_Escape,    Modifier::Any,     [this] { toggleArrange(); },      arranging},
        {Qt::Key_Escape,    Modifier::Any,     [this] { m_model.setQuery({}); }, filtering},
        {Qt::Key_Escape,    Modifier::Any,     m_actions.close},
        {Qt::Key_Backspace, Modifier::Any,     erase,                            [=] { return filtering() && !arranging(); }},
        {Qt::Key_Backspace, Modifier::Any,     [] {}},
    };
    // clang-format on

    constexpr int row = LauncherGeometry::columns;
    constexpr std::pair<int, int> arrows[] = {
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -row}, {Qt::Key_Down, row}};
    for (const auto& [key, step] : arrows) {
        m_table.add({key, Modifier::Command, [this, by = step] { m_model.carrySelected(by); }});
        m_table.add({key, Modifier::Any, [this, by = step] { m_model.move(by); }});
    }
}

bool LauncherKeys::handle(const QKeyEvent& event)
{
    if (m_table.handle(event))
        return true;
    const QString text = typedText(event);
    if (!text.isEmpty())
        handleTypedCharacter(text);
    return !text.isEmpty();
}

void LauncherKeys::handleTypedCharacter(const QString& text)
{
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9')
        handleDigit(text[0].digitValue());
    else if (!m_model.isArranging())
        m_model.setQuery(m_model.query() + text);
    else if (text.toLower() == "p")
        m_model.togglePinSelected();
}

void LauncherKeys::handleDigit(int digit)
{
    if (digit == 0)
        return;
    if (m_model.isArranging())
        m_model.snipeSelected(digit - 1);
    else
        run(m_model.indexOfSlot(digit - 1));
}

void LauncherKeys::toggleArrange()
{
    if (!m_model.isArranging())
        m_model.setQuery({});
    m_model.setArranging(!m_model.isArranging());
}

void LauncherKeys::run(int index)
{
    if (Tool* tool = m_model.items().value(index))
        m_actions.run(*tool);
}

} // namespace orv
