#include "Tools/Shared/CommandChip.h"

namespace orv {

View CommandChip(const QString& key, const Value<QString>& label, Action action, const Value<bool>& prominent,
                 const QStringList& labels)
{
    const auto either = [&prominent](QColor highlighted, QColor plain) {
        return prominent.map([=](bool isProminent) { return isProminent ? highlighted : plain; });
    };
    const Row face =
        Row{
            Text(key)
                .style(TextStyle::Caption)
                .semibold()
                .monospaced()
                .padding(5, 2)
                .background(either(Theme::white(0.25), Theme::white(0.12)))
                .radius(4),
            (labels.isEmpty() ? View(Text(label)) : SwitchingText(label, labels)).style(TextStyle::Callout).medium(),
        }
            .spacing(6);

    const Button chip = PlainButton(face, std::move(action));
    chip.element()->setFocusPolicy(Qt::NoFocus); // It has a key of its own.
    // Modifiers are words here, so everything is set tight: five chips must fit one card.
    return chip.named(label)
        .color(either(Theme::white(), Theme::primary))
        .padding({5, 5, 8, 5})
        .background(either(Theme::faded(Theme::accent, 0.85), Theme::white(0.07)))
        .radius(8);
}

Row ChipBar(std::initializer_list<View> items)
{
    return Row(items).spacing(6).padding(12, 8).fillWidth();
}

} // namespace orv
