#include "Tools/InjectMD/InjectMDPaletteView.h"

#include "Core/Panels/PanelViews.h"

namespace orv {
namespace {

/// A wash of the accent colour; of white on the selected row, where that would not show.
Value<QColor> tint(const Value<bool>& isSelected)
{
    return isSelected.map(
        [](bool selected) { return selected ? Theme::white(0.2) : Theme::faded(Theme::accent, 0.25); });
}

Views DocumentChoiceRow(const MDDocument& document, bool isDefault, const Value<bool>& isSelected)
{
    return {
        Artwork("md-file").size(24, 24).margin(3),
        Text(document.fileName).medium().monospaced(),
        isDefault ? CapsuleBadge("default", Theme::accent, tint(isSelected)) : View(),
    };
}

Views ChooseFolderRow(const QString& fileName, const Value<bool>& isSelected)
{
    const Column titles{
        Text("Choose Folder…").medium(),
        Text("Inject " + fileName + " into any folder on disk").style(TextStyle::Callout).secondary(),
    };
    return {
        Layers{Symbol("folder.badge.plus").fontSize(14).semibold()}.size(30, 30).radius(7).background(tint(isSelected)),
        titles.spacing(2),
    };
}

View DocumentChooser(const InjectMDPaletteModel& model, const InjectMDActions& actions)
{
    return PaletteRows(model.documentChoices, QString(), [&model, actions](int index, const Value<bool>& isSelected) {
        const MDDocument& document = model.documentChoices.filtered()[index];
        return Column{
            index == 0 ? GroupHeading("Files") : View(),
            PaletteRow(isSelected, std::bind_front(actions.onDocumentChoice, document),
                       DocumentChoiceRow(document, model.isDefault(document), isSelected)),
        };
    });
}

View FolderList(const InjectMDPaletteModel& model, const QString& fileName, const InjectMDActions& actions)
{
    const auto badge = [&model, fileName](const ProjectFolder& folder) {
        return CapsuleBadge("has " + fileName, Theme::yellow, Theme::faded(Theme::yellow, 0.22))
            .visible([&model, folder] { return model.holdsChosenFile(folder); });
    };
    const auto chooseFolder = [fileName, actions](const Value<bool>& isSelected) {
        return PaletteRow(isSelected, actions.onChooseFolder, ChooseFolderRow(fileName, isSelected));
    };
    return ProjectRows{.onSelect = actions.onSelect, .badge = badge, .leadingRow = chooseFolder}.view(model.folders);
}

View ChooserCard(const InjectMDPaletteModel& model, const InjectMDActions& actions)
{
    return PanelCard(
        PanelHeader(Artwork("md-file").size(22, 22), Text("Which file do you want to inject?").tertiary(), QString()),
        DocumentChooser(model, actions), PanelFooter(QStringList{"↑↓ navigate", "↩ choose file", "esc close"}));
}

View FoldersCard(const InjectMDPaletteModel& model, const QString& fileName, const InjectMDActions& actions)
{
    const auto query = [&model] { return model.folders.query(); };
    const auto hints = [&model] {
        return QStringList{"↑↓ navigate", "↩ inject here", model.hasSeveralDocuments() ? "esc back" : "esc close"};
    };
    return PanelCard(PaletteHeader(Artwork("md-file").size(22, 22), query, "Filter projects…", "Inject " + fileName),
                     FolderList(model, fileName, actions),
                     PanelFooter(hints, Text("writes " + fileName + " into the project")));
}

} // namespace

View InjectMDPaletteView(const InjectMDPaletteModel& model, const InjectMDActions& actions)
{
    const auto chosenName = [&model] {
        return model.isChoosingDocument() ? std::nullopt : std::optional(model.chosenDocument().fileName);
    };
    const auto card = [&model, actions](const std::optional<QString>& fileName) {
        return fileName ? FoldersCard(model, *fileName, actions) : ChooserCard(model, actions);
    };
    return Dynamic(chosenName, card).observing(model);
}

} // namespace orv
