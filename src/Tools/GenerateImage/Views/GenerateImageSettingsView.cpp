#include "Tools/GenerateImage/Views/GenerateImageSettingsView.h"

#include "Core/Panels/SettingsPage.h"

namespace orv {
namespace {

template <typename Option>
QList<Choice<Option>> choicesOf(const ImageOptionLabels<Option>& labels)
{
    QList<Choice<Option>> choices;
    for (const auto& [option, label] : labels)
        choices.append({option, label});
    return choices;
}

Section howItWorks()
{
    return HowItWorks({
        {"keyboard", "Press the shortcut anywhere — pick a model with ↑↓, describe the image, ↩ generates."},
        {"photo.badge.plus",
         "Two modes, one switch: “Create new” makes an image from your words; “Edit a photo” changes a photo you add "
         "(Choose Photo, Snip Screen, Ctrl+V, or drag it in — up to 10). ⇥ flips between them."},
        {"clock.arrow.circlepath", "Ctrl+H shows your last 50 generations — press ↩ on one to bring it back."},
        {"arrow.down.doc",
         "The image appears in the panel (drag the window anywhere), a copy lands on your clipboard, and the file is "
         "saved to your Desktop."},
    });
}

Section clipboardSection(GenerateImageSettings& settings)
{
    return Section{
        Picker("When the image is ready, copy", binding(settings, &ImageChoices::copyMode),
               choicesOf(copyModeLabels())),
    }
        .header("Clipboard")
        .footer("Either way the file is also saved to your Desktop.");
}

View modelPicker(GenerateImageSettings& settings)
{
    QList<Choice<ImageGenModel>> models;
    for (const ImageGenModelInfo& info : imageGenModels())
        models.append({info.model, info.label, info.symbol});
    return Picker("Default model", binding(settings, &ImageChoices::model), models);
}

/// It shows what would be sent. A background that the model cannot make stays stored, for the next model that can.
View backgroundPicker(GenerateImageSettings& settings)
{
    Binding<ImageBackground> background = binding(settings, &ImageChoices::background);
    background.get = [&settings] { return backgroundFor(settings->model, settings->background); };
    return Dynamic([&settings] { return backgroundLabels(settings->model); },
                   [background](const auto& labels) { return Picker("Background", background, choicesOf(labels)); });
}

Section generationSection(GenerateImageSettings& settings)
{
    const auto aboutModel = [&settings] {
        const ImageGenModelInfo& info = infoOf(settings->model);
        return info.description + " · " + info.priceNote;
    };
    return Section{
        modelPicker(settings),
        Note(aboutModel).style(TextStyle::Callout).secondary(),
        Picker("Aspect ratio", binding(settings, &ImageChoices::aspectRatio), choicesOf(aspectRatioLabels())),
        backgroundPicker(settings),
    }
        .header("Generation")
        .footer("Ratio and background apply to every generation — the panel itself stays simple. It remembers "
                "whichever model you used last. Hosted links stay live for 90 days; the Desktop copy is yours forever. "
                "Transparent backgrounds aren't available on OpenAI (an upstream limitation) — it switches to Auto for "
                "you.");
}

} // namespace

View GenerateImageSettingsView(const Tool& tool, GenerateImageSettings& settings)
{
    return SettingsPage(tool, Form{howItWorks(), clipboardSection(settings), generationSection(settings)})
        .observing(settings);
}

} // namespace orv
