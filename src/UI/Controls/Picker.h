#pragma once

#include "UI/Views/Form.h"

namespace orv {

/// What a picker shows for one of its values.
struct ChoiceLabel {
    QString title;
    QString symbol;
};

template <typename T>
struct Choice {
    T value;
    QString title;
    QString symbol;
};

enum class PickerStyle {
    Menu,
    Segmented,
    EqualSegments, ///< They share the width that the picker is given.
};

/// The control alone, over the indices of `labels`.
View IndexPicker(const QString& name, const Binding<int>& index, const QList<ChoiceLabel>& labels, PickerStyle style);

/// The control alone: a button that shows the current choice and opens a menu of all, or a row of segments.
template <typename T>
View PickerControl(const QString& name, const Binding<T>& selection,
                   const QList<Choice<std::type_identity_t<T>>>& choices, PickerStyle style = PickerStyle::Menu)
{
    QList<T> values;
    QList<ChoiceLabel> labels;
    for (const Choice<T>& choice : choices) {
        values.append(choice.value);
        labels.append({choice.title, choice.symbol});
    }
    const Binding<int> index{[=] { return static_cast<int>(values.indexOf(selection.get())); },
                             [=](int chosen) { selection.set(values[chosen]); }};
    return IndexPicker(name, index, labels, style);
}

/// A form's row: the title at the left, the control at the right.
template <typename T>
View Picker(const QString& title, const Binding<T>& selection, const QList<Choice<std::type_identity_t<T>>>& choices,
            PickerStyle style = PickerStyle::Menu)
{
    return LabeledRow(title, PickerControl(title, selection, choices, style));
}

} // namespace orv
