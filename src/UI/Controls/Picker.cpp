#include "UI/Controls/Picker.h"

#include "UI/Controls/Button.h"
#include "UI/Views/Images.h"

namespace orv {
namespace {

View menuPicker(const QString& name, const Binding<int>& index, const QList<ChoiceLabel>& labels)
{
    const auto current = [=] { return labels.value(index.get()); };
    const auto items = [=] {
        MenuItems menu;
        for (int i = 0; i < labels.size(); ++i)
            menu.append({labels[i].title, labels[i].symbol, [=] { index.set(i); }, i == index.get()});
        return menu;
    };
    const Row label{
        Symbol([=] { return current().symbol; }).secondary().visible([=] { return !current().symbol.isEmpty(); }),
        Text([=] { return current().title; }),
        Symbol("chevron.down").fontSize(9).bold().secondary(),
    };
    return withMenu(Button(label, {}), items).weight(QFont::Normal).toolTip(name);
}

View segmentedPicker(const QString& name, const Binding<int>& index, const QList<ChoiceLabel>& labels,
                     PickerStyle style)
{
    const Row segments =
        Row().spacing(2).padding(2).background(Theme::black(0.25)).border(Theme::white(0.07)).radius(8);
    for (int i = 0; i < labels.size(); ++i) {
        const auto isSelected = [=] { return index.get() == i; };
        const View label =
            labels[i].symbol.isEmpty() ? View(Text(labels[i].title)) : Label(labels[i].title, labels[i].symbol);
        if (style == PickerStyle::EqualSegments)
            label.fillWidth().centered();
        segments.add(PlainButton(label, [=] { index.set(i); })
                         .checked(isSelected)
                         .color([=] { return isSelected() ? Theme::white() : Theme::secondary; })
                         .background([=] { return isSelected() ? Theme::white(0.18) : Theme::clear; })
                         .padding(10, 0)
                         .height(22)
                         .radius(6));
    }
    return segments.style(TextStyle::Callout).medium().named(name);
}

} // namespace

View IndexPicker(const QString& name, const Binding<int>& index, const QList<ChoiceLabel>& labels, PickerStyle style)
{
    return style == PickerStyle::Menu ? menuPicker(name, index, labels) : segmentedPicker(name, index, labels, style);
}

} // namespace orv
