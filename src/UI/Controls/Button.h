#pragma once

#include "UI/Views/Stacks.h"

namespace orv {

/// A label that can be clicked, reached with Tab and pressed with Space.
class ButtonElement : public StackElement {
public:
    enum class Kind { Bordered, Prominent, Plain };

    ButtonElement(const View& label, Action action);

    void setKind(Kind kind);
    void makeSmall();
    /// Makes it a button that stays in, such as a tab.
    void setChecked(bool checked);

    [[nodiscard]] QAccessible::State accessibleState() const override;

private:
    [[nodiscard]] Look currentLook() const override;
    [[nodiscard]] int leastContentWidth() const override;

    Kind m_kind = Kind::Bordered;
    std::optional<bool> m_isChecked;
};

struct Button : ViewOf<Button, ButtonElement> {
    Button(const Value<QString>& title, Action action);
    Button(const Value<QString>& title, const Value<QString>& symbol, Action action);
    Button(const View& label, Action action);

    /// Filled with the accent colour.
    Button prominent(const Value<bool>& on = true) const;
    Button small() const
    {
        return with([](ButtonElement& button) { button.makeSmall(); });
    }
    Button checked(const Value<bool>& on) const
    {
        return follow(on, [](ButtonElement& button, bool now) { button.setChecked(now); });
    }
};

/// A button without chrome or padding, in the inherited font and colour: it looks like its label.
Button PlainButton(const View& label, Action action);

/// A symbol alone, which brightens under the pointer. The tooltip is also its name.
Button SymbolButton(const Value<QString>& symbol, const Value<QString>& toolTip, Action action);

/// `content` with room for a ring around it, for a panel that moves the keyboard between its buttons itself.
View FocusRing(const View& content, const Value<bool>& focused);

/// Makes `button` open a menu below itself.
Button withMenu(const Button& button, const Value<MenuItems>& items);
/// A button with a chevron that opens a menu.
Button MenuButton(const Value<QString>& title, const Value<MenuItems>& items);

} // namespace orv
