#include "Tools/Boilerplates/BoilerplatesView.h"

#include "Core/Panels/PanelViews.h"
#include "Core/Panels/TypedFilter.h"
#include "Core/Text/Paths.h"
#include "Tools/Boilerplates/BoilerplateIcon.h"
#include "Tools/Boilerplates/BoilerplatesPanelController.h"
#include "Tools/Shared/CommandChip.h"
#include "Tools/Shared/FloatingChooser.h"

namespace orv {
namespace {

using Stage = BoilerplatesModel::Stage;

View BoilerplateTile(BoilerplatesPanelController& panel, const Boilerplate& boilerplate, int index)
{
    BoilerplatesModel& model = panel.model();
    const auto isSelected = [&model, index] { return model.templates().selectionIndex() == index; };
    const Column lines{
        BoilerplateIcon(boilerplate, 56),
        Text(boilerplate.name).style(TextStyle::Headline).lineLimit(2).centered(),
        Text(QString("%1 files%2").arg(boilerplate.fileCount).arg(boilerplate.isBuiltIn ? "" : " · custom"))
            .style(TextStyle::Caption)
            .tertiary(),
    };
    return ChooserTile(
               lines, [&model, boilerplate] { return model.isLastUsed(boilerplate); }, isSelected,
               [&panel, boilerplate] { panel.choose(boilerplate); })
        .named(boilerplate.name)
        .padding(12, 18)
        .margin(7) // Room to grow when it is selected.
        .revealed(isSelected, Motion::easeOut(150ms));
}

View grid(BoilerplatesPanelController& panel, const QList<Boilerplate>& boilerplates)
{
    if (boilerplates.isEmpty())
        return ChooserQuestion("No template matches — esc to close, or add templates in Settings").margin(0, 8);

    Views tiles;
    for (const Boilerplate& boilerplate : boilerplates)
        tiles.push_back(BoilerplateTile(panel, boilerplate, static_cast<int>(tiles.size())));
    return Scroll(Grid(BoilerplatesModel::columns, tiles, 0, 0).padding(9, 1)).growingTo(444).withoutIndicator();
}

View chooser(BoilerplatesPanelController& panel)
{
    const PaletteList<Boilerplate>& templates = panel.model().templates();
    return Column{
        ChooserQuestion(TypedFilter([&] { return templates.query(); }, "What are you building?")
                            .prefix("Filter: ")
                            .placeholderColor(Theme::white(0.9))),
        Dynamic([&] { return templates.filtered(); }, std::bind_front(grid, std::ref(panel))),
        ChooserHints("←→↑↓ · type to filter · ↩ choose · esc"),
    }
        .spacing(8)
        .centered()
        .observing(templates);
}

View nameForm(BoilerplatesModel& model)
{
    const Binding<QString> name{[&] { return model.projectName(); },
                                [&](const QString& text) { model.setProjectName(text); }};
    const auto hasError = [&] { return model.nameError().has_value(); };
    return Column{
        Text("Name the project").style(TextStyle::Title3).semibold(),
        TextField("my-new-app", name)
            .named("Project name")
            .style(TextStyle::Title3)
            .monospaced()
            .padding(10, 7)
            .focused(),
        Row{
            Symbol([=] { return hasError() ? "exclamationmark.triangle" : "folder"; }),
            Text([&] { return model.nameError().value_or(model.destinationCaption()); }).lineLimit(3),
            Spinner().visible([&] { return model.isCreating(); }),
        }
            .spacing(6)
            .minHeight(16)
            .style(TextStyle::Callout)
            .color([=] { return hasError() ? Theme::white() : Theme::secondary; }),
    }
        .spacing(10)
        .padding(20, 18)
        .align(Qt::AlignLeft | Qt::AlignTop);
}

View namingCard(BoilerplatesPanelController& panel)
{
    const auto header = [](const std::optional<Boilerplate>& chosen) {
        return PanelHeader(BoilerplateIcon(*chosen, 24), Text(chosen->name).secondary(), "Boilerplates");
    };
    return PanelCard(Dynamic([&] { return panel.model().chosen(); }, header), nameForm(panel.model()),
                     ChipBar({
                         CommandChip(
                             "↩", "Create", [&] { panel.createProject(); }, true),
                         CommandChip("esc", "Templates", [&] { panel.backToTemplates(); }),
                     }));
}

View doneCard(BoilerplatesPanelController& panel)
{
    const Value<QString> project = [&] { return panel.model().createdPath().value_or(QString()); };
    const auto title = [](const QString& path) { return path.isEmpty() ? "Project created" : lastPathComponent(path); };
    return Column{
        Column{
            Symbol("checkmark.circle.fill").fontSize(40).color(Theme::green),
            Text(project.map(title)).style(TextStyle::Title2).semibold(),
            Text(project.map(abbreviatingHome))
                .style(TextStyle::Callout)
                .monospaced()
                .secondary()
                .truncateMiddle()
                .visible([project] { return !project().isEmpty(); }),
            Text("Your files are in place — pick it up in your editor.").style(TextStyle::Callout).tertiary(),
        }
            .spacing(12)
            .padding(24, 0)
            .centered()
            .fill(),
        Divider(),
        ChipBar({
            CommandChip(
                "↩", "Open in Editor", [&] { panel.openInEditor(); }, true),
            CommandChip("Ctrl+F", "Files", [&] { panel.revealCreated(); }),
            CommandChip("esc", "Done", [&] { panel.close(); }),
        }),
    };
}

} // namespace

View BoilerplatesView(BoilerplatesPanelController& panel)
{
    const BoilerplatesModel& model = panel.model();
    const auto during = [&model](Stage stage) { return [&model, stage] { return model.stage() == stage; }; };
    return Layers{
        chooser(panel).visible(during(Stage::Choosing)),
        namingCard(panel).visible(during(Stage::Naming)),
        doneCard(panel).visible(during(Stage::Done)),
    }
        .observing(model);
}

} // namespace orv
