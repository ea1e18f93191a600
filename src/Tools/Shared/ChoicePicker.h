#pragma once

#include "Base/Async.h"
#include "Core/Panels/PanelHost.h"
#include "UI/KeyTable.h"

namespace orv {

/// A floating list of a few fixed rows, of which the user picks one.
class RowPicker {
public:
    struct Heading {
        QString symbol;
        QString title;
    };
    struct Entry {
        QString symbol;
        QString title;
        QString subtitle;
    };

    RowPicker(const Heading& heading, QSize cardSize, QList<Entry> entries);

    /// The row's index, once the panel has closed. Nothing when the user cancels, and at once while it is open.
    Task<std::optional<int>> choose();

private:
    [[nodiscard]] View content(const Heading& heading);
    [[nodiscard]] View row(int index);
    void moveSelection(int step);
    void finish(int index);

    const QList<Entry> m_entries;
    Published<int> m_selectionIndex;
    Deferred<std::optional<int>> m_choice;
    KeyTable m_keys;
    PanelHost m_host;
};

/// A `RowPicker` whose rows stand for values.
template <typename T>
class ChoicePicker {
public:
    using Choices = QList<std::pair<T, RowPicker::Entry>>;

    ChoicePicker(const RowPicker::Heading& heading, QSize cardSize, const Choices& choices)
        : m_choices(choices)
        , m_picker(heading, cardSize, entriesOf(choices))
    {
    }

    Task<std::optional<T>> choose()
    {
        const std::optional<int> index = co_await m_picker.choose();
        co_return index ? std::optional(m_choices[*index].first) : std::nullopt;
    }

private:
    static QList<RowPicker::Entry> entriesOf(const Choices& choices)
    {
        QList<RowPicker::Entry> entries;
        for (const auto& [value, entry] : choices)
            entries.append(entry);
        return entries;
    }

    const Choices m_choices;
    RowPicker m_picker;
};

} // namespace orv
