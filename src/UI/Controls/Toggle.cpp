#include "UI/Controls/Toggle.h"

#include "UI/Shapes.h"
#include "UI/Symbols.h"
#include "UI/Views/Form.h"

namespace orv {
namespace {

/// On or off, with a smooth way between the two.
class TwoStateElement : public Element {
public:
    explicit TwoStateElement(const Binding<bool>& isOn)
    {
        setFocusPolicy(Qt::TabFocus);
        handlers().click = [isOn] { isOn.set(!isOn.get()); };
        onRefresh([this, isOn] {
            m_amount.animateTo(isOn.get() ? 1 : 0, isVisible() ? Motion::spring(0.24, 0.9) : Motion{});
        });
    }

protected:
    [[nodiscard]] double amount() const { return m_amount.value(); }

private:
    [[nodiscard]] Look currentLook() const override
    {
        Look now = look();
        now.background = Theme::mixed(Theme::white(isHovered() ? 0.20 : 0.15), Theme::accent, amount());
        return now;
    }

    [[nodiscard]] QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }

    [[nodiscard]] QAccessible::State accessibleState() const override
    {
        QAccessible::State state;
        state.checkable = true;
        state.checked = m_amount.target() > 0;
        return state;
    }

    Animated m_amount{0, [this] { update(); }};
};

class SwitchElement : public TwoStateElement {
    using TwoStateElement::TwoStateElement;

    void paintContent(QPainter& painter, const QRect& rect) override
    {
        const double side = rect.height() - 4;
        const QRectF knob(2 + amount() * (rect.width() - rect.height()), 2, side, side);
        fillRounded(painter, knob.translated(0, 0.75), capsule, Theme::black(0.25));
        fillRounded(painter, knob, capsule, Theme::white());
    }
};

class CheckboxElement : public TwoStateElement {
    using TwoStateElement::TwoStateElement;

    void paintContent(QPainter& painter, const QRect& rect) override
    {
        painter.setOpacity(painter.opacity() * amount());
        drawSymbol(painter, "checkmark", rect.adjusted(3, 3, -3, -3), Theme::white(), QFont::Bold);
    }
};

} // namespace

View Switch(const Value<QString>& name, const Binding<bool>& isOn)
{
    return View(new SwitchElement(isOn)).size(36, 20).radius(capsule).border(Theme::white(0.08)).named(name);
}

View Toggle(const Value<QString>& title, const Binding<bool>& isOn)
{
    return LabeledRow(title, Switch(title, isOn));
}

View Checkbox(const Value<QString>& title, const Binding<bool>& isOn)
{
    const View box = View(new CheckboxElement(isOn)).size(18, 18).radius(5).border(Theme::white(0.16)).named(title);
    return Row{box, Text(title).wrapping().onClick([element = box.element()] { element->activate(); })};
}

} // namespace orv
