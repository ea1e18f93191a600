#pragma once

#include "UI/Views/Stacks.h"

namespace orv {

/// Holds one child, which can be exchanged for another.
class SlotElement : public StackElement {
public:
    struct Transition {
        Motion motion;
        double scale = 1; ///< From which the new child grows and to which the old one shrinks, as they cross-fade.
    };

    SlotElement();

    void setTransition(Transition transition) { m_transition = transition; }
    void replace(const View& child);
    /// Keeps room for the largest of `alternatives`, which are never shown, so that the slot does not grow or cut
    /// its child when another one comes.
    void keepRoomFor(const Views& alternatives);

private:
    [[nodiscard]] QSize contentSize(int maxWidth) const override;

    Transition m_transition;
    Element* m_current = nullptr;
    std::vector<Element*> m_room;
};

/// A part of a view that is built anew whenever `key` gives another answer. Use it where the structure changes; for a
/// changing text, colour or presence, a `Value` is enough and keeps the focus where it is.
///
///     Dynamic([this] { return m_model.phase(); }, [this](Phase phase) { return viewOf(phase); })
struct Dynamic : ViewOf<Dynamic, SlotElement> {
    template <std::invocable Key, typename Build>
    Dynamic(Key key, Build build)
        : ViewOf(new SlotElement)
    {
        using KeyType = std::decay_t<std::invoke_result_t<Key>>;
        onRefresh([slot = element(), key, build, shown = std::optional<KeyType>()]() mutable {
            KeyType now = key();
            if (shown.has_value() && *shown == now)
                return;
            shown.emplace(std::move(now));
            slot->replace(build(*shown));
        });
    }

    Dynamic transition(Motion motion, double scale = 1) const
    {
        return with([&](SlotElement& slot) { slot.setTransition({motion, scale}); });
    }
    /// Sized for the largest of all that it can show, such as each label of a button that changes its label.
    Dynamic roomFor(const Views& alternatives) const
    {
        return with([&](SlotElement& slot) { slot.keepRoomFor(alternatives); });
    }
};

/// A text that reads one of `texts` at a time, in room for the longest, for a button whose label changes.
View SwitchingText(const Value<QString>& text, const QStringList& texts);

/// A column with a row for each item, built anew whenever the list differs. `row` takes the item and its index.
/// To edit items in place, list their ids and let the rows look the rest up.
struct ForEach : StackOf<ForEach> {
    template <std::invocable Items, typename Build>
    ForEach(Items items, Build row, StackElement* stack = new StackElement(StackElement::Axis::Vertical))
        : StackOf(stack)
    {
        using List = std::decay_t<std::invoke_result_t<Items>>;
        onRefresh([stack, items, row, shown = List()]() mutable {
            List now = items();
            if (now == shown)
                return;
            shown = std::move(now);
            stack->clear();
            int index = 0;
            for (const auto& item : std::as_const(shown))
                stack->add(row(item, index++));
        });
    }

    /// The same, side by side.
    static ForEach inRow(auto items, auto row)
    {
        return {items, row, new StackElement(StackElement::Axis::Horizontal)};
    }
};

} // namespace orv
