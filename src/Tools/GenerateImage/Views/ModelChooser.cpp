#include "Tools/GenerateImage/Views/ModelChooser.h"

#include "Tools/GenerateImage/Panel/GenerateImageModel.h"
#include "Tools/Shared/FloatingChooser.h"

namespace orv {
namespace {

View speedLine(const ImageGenModelInfo& choice)
{
    // In the order of the speeds.
    constexpr std::array<std::pair<const char*, QColor>, 3> speeds{
        {{"Fast", Theme::green}, {"Medium", Theme::yellow}, {"Slow", Theme::orange}}};
    const auto [word, color] = speeds.at(static_cast<size_t>(choice.speed));
    return Row{
        Symbol("timer").style(TextStyle::Caption2),
        Text(word + (" · " + choice.time)).style(TextStyle::Caption).medium(),
    }
        .spacing(5)
        .color(color);
}

View ModelTile(GenerateImageModel& model, const ImageGenModelInfo& choice)
{
    const auto allowance = [&model] {
        return QString("✦ %1 of %2 on us this month")
            .arg(model.history().counter().remaining())
            .arg(MonthlyCounter::allowance);
    };
    const Column lines{
        Artwork(choice.asset).size(84, 84),
        Text(choice.label).style(TextStyle::Title3).semibold(),
        Text(choice.tagline).style(TextStyle::Callout).secondary(),
        speedLine(choice),
        Text(allowance).style(TextStyle::Caption2).tertiary(),
    };
    const auto isLastUsed = [&] { return model.choices().model == choice.model; };
    const auto isSelected = [&] { return model.highlightedModel() == choice.model; };
    return ChooserTile(lines, isLastUsed, isSelected, [&] { model.confirmChosenModel(choice.model); })
        .named(choice.label)
        .padding(0, 22);
}

} // namespace

View ModelChooser(GenerateImageModel& model)
{
    const Row tiles = Row().spacing(18).padding(12, 9);
    for (const ImageGenModelInfo& choice : imageGenModels())
        tiles.add(ModelTile(model, choice));
    return Column{
        ChooserQuestion("Which model should generate the image?"),
        tiles,
        ChooserHints("←→ · 1–3 quick pick · ↩ choose · Ctrl+H history · esc"),
    }
        .spacing(9)
        .centered()
        .fill();
}

} // namespace orv
