#include "Tools/OpenProject/OpenProjectPaletteModel.h"

#include "Support/Testing.h"

namespace orv {
namespace {

TEST(OpenProjectPalette, OffersThePresetsWithTheConfiguredCommandSelectedAndFirstWhenItIsNoneOfThem)
{
    const ProjectFolder folder{.path = "/srv/app"};
    const QList<CommandPreset>& presets = OpenProjectSettings::presets();
    const struct {
        QString command;
        qsizetype choices;
        int selected;
        QString selectedName;
    } cases[] = {
        {presets[0].command, presets.size(), 0, "Terminal"},
        {"konsole --workdir %path", presets.size(), 2, "Konsole"},
        {"konsole  --workdir %path", presets.size() + 1, 0, "Your command"},
        {"true %path", presets.size() + 1, 0, "Your command"},
    };
    for (const auto& [command, choices, selected, selectedName] : cases) {
        OpenProjectPaletteModel model;
        model.beginChoosingCommand(folder, command);
        EXPECT_EQ(model.choosingFor()->path, folder.path);
        EXPECT_EQ(model.commandChoices.rowCount(), choices) << command.toStdString();
        EXPECT_EQ(model.commandChoices.selectionIndex(), selected) << command.toStdString();
        EXPECT_EQ(model.commandChoices.selected()->name, selectedName) << command.toStdString();
        EXPECT_EQ(model.commandChoices.selected()->command, command);

        model.commandChoices.moveSelection(-1);
        EXPECT_EQ(model.commandChoices.selected()->name,
                  model.commandChoices.filtered()[(selected + choices - 1) % choices].name);
        model.stopChoosingCommand();
        EXPECT_FALSE(model.choosingFor());
    }
}

} // namespace
} // namespace orv
