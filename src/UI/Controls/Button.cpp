#include "UI/Controls/Button.h"

#include "UI/Views/Images.h"
#include "UI/Views/Text.h"

namespace orv {

ButtonElement::ButtonElement(const View& label, Action action)
    : StackElement(Axis::Depth, {label})
{
    handlers().click = std::move(action);
    setFocusPolicy(Qt::TabFocus);
}

void ButtonElement::setKind(Kind kind)
{
    if (std::exchange(m_kind, kind) != kind)
        update();
}

void ButtonElement::makeSmall()
{
    View(this).style(TextStyle::Caption).padding(9, 0).minHeight(22).radius(6);
}

void ButtonElement::setChecked(bool checked)
{
    m_isChecked = checked;
}

QAccessible::State ButtonElement::accessibleState() const
{
    QAccessible::State state = StackElement::accessibleState();
    state.checkable = m_isChecked.has_value();
    state.checked = m_isChecked.value_or(false);
    return state;
}

Element::Look ButtonElement::currentLook() const
{
    Look look = StackElement::currentLook();
    const double lift = !isEnabled() ? 0 : isPressed() ? 0.12 : isHovered() ? 0.05 : 0;
    if (m_kind == Kind::Prominent) {
        look.background = Theme::mixed(Theme::accent, Theme::white(), 2 * lift);
        look.border = Theme::white(0.14);
    } else if (m_kind == Kind::Bordered) {
        look.background = Theme::white(0.11 + lift);
        look.border = Theme::white(0.07);
    }
    return look;
}

int ButtonElement::leastContentWidth() const
{
    // A title that says what the button does is never cut for the sake of a neighbour.
    const bool keepsTitle = m_kind != Kind::Plain && !(fills() & Qt::Horizontal);
    return keepsTitle ? contentSize(unbounded).width() : StackElement::leastContentWidth();
}

Button::Button(const Value<QString>& title, Action action)
    : Button(Text(title), std::move(action))
{
}

Button::Button(const Value<QString>& title, const Value<QString>& symbol, Action action)
    : Button(Label(title, symbol), std::move(action))
{
}

Button::Button(const View& label, Action action)
    : ViewOf(new ButtonElement(label, std::move(action)))
{
    style(TextStyle::Body).weight(QFont::Medium).color(Theme::white(0.95)).padding(12, 0).minHeight(26).radius(7);
}

Button Button::prominent(const Value<bool>& on) const
{
    return follow(on, [](ButtonElement& button, bool now) {
        button.setKind(now ? ButtonElement::Kind::Prominent : ButtonElement::Kind::Bordered);
    });
}

Button PlainButton(const View& label, Action action)
{
    const Button button(label, std::move(action));
    button.element()->setKind(ButtonElement::Kind::Plain);
    button.element()->changeType([](Element::Type& type) { type = {}; });
    button.element()->changeLook([](Element::Look& look) { look = {}; });
    return button.padding(0).minHeight(0);
}

Button SymbolButton(const Value<QString>& symbol, const Value<QString>& toolTip, Action action)
{
    return PlainButton(Symbol(symbol), std::move(action))
        .toolTip(toolTip)
        .padding(3)
        .radius(5)
        .hoverBackground(Theme::white(0.10));
}

View FocusRing(const View& content, const Value<bool>& focused)
{
    const auto color = [](bool isFocused) { return isFocused ? Theme::accent : Theme::clear; };
    return Layers{content}.padding(3).radius(9).border(focused.map(color), 2);
}

Button withMenu(const Button& button, const Value<MenuItems>& items)
{
    return button.onClick([element = button.element(), items] {
        MenuItems menu = items();
        for (MenuItem& item : menu) {
            if (item.action)
                item.action = [element, run = item.action] {
                    element->scheduleRefresh();
                    run();
                };
        }
        showMenu(menu, element->mapToGlobal(QPoint(0, element->height() + 4)), element);
    });
}

Button MenuButton(const Value<QString>& title, const Value<MenuItems>& items)
{
    return withMenu(Button(Row{Text(title), Symbol("chevron.down").fontSize(9).bold().secondary()}, {}), items);
}

} // namespace orv
