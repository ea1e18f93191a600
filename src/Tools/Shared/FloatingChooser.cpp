#include "Tools/Shared/FloatingChooser.h"

#include "UI/Windows/FloatingGlass.h"

namespace orv {

View ChooserQuestion(const Value<QString>& text)
{
    return ChooserQuestion(Text(text).color(Theme::white(0.9)));
}

View ChooserQuestion(const View& content)
{
    return FloatingGlass(content.style(TextStyle::Callout).medium(), capsule).padding(14, 7);
}

View ChooserHints(const QString& text)
{
    return FloatingGlass(Text(text).style(TextStyle::Caption).color(Theme::white(0.75)), capsule).padding(12, 5);
}

View ChooserTile(const Column& lines, const Value<bool>& isLastUsed, const Value<bool>& isSelected, Action onClick)
{
    // A tile without the badge keeps its room, so that all are equally high.
    const Text badge =
        CapsuleBadge(isLastUsed.map([](bool on) { return QString(on ? "last used" : " "); }), Theme::blue,
                     isLastUsed.map([](bool on) { return Theme::faded(Theme::accent, on ? 0.25 : 0); }))
            .padding(6, 2);
    return FloatingGlass(lines.add(badge).spacing(10).centered(), 16)
        .selected(isSelected)
        .fillWidth()
        .onClick(std::move(onClick));
}

} // namespace orv
