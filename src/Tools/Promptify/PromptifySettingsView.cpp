#include "Tools/Promptify/PromptifySettingsView.h"

#include "Core/Panels/ConnectionTestSection.h"
#include "Core/Panels/SettingsPage.h"
#include "Tools/Promptify/PromptifyClient.h"
#include "Tools/Shared/ImageSourceSection.h"

namespace orv {
namespace {

Section styleSection(PromptifySettings& settings)
{
    using enum PromptStyleSetting;
    QList<Choice<PromptStyleSetting>> choices;
    for (const PromptStyleSetting style : {UI, General, Image, Ask})
        choices.append({style, titleOf(style)});

    return Section{
        Picker("Generate", binding(settings, &PromptifyChoices::style), choices),
        Note("A quick-pick appears in the center of the screen each time so you can choose the style for that image.")
            .visible([&settings] { return settings->style == Ask; }),
    }
        .header("Prompt style");
}

Task<Result<QString>> describeTestImage()
{
    return PromptifyClient::reverseEngineer(Service::shared(), ConnectionTest::testImage("promptify-test.png"),
                                            PromptMode::General);
}

} // namespace

View PromptifySettingsView(const Tool& tool, PromptifySettings& settings)
{
    const Form form{
        imageSourceSection(
            binding(settings, &PromptifyChoices::source),
            "Drag a region on screen; it's captured and turned into a prompt. Requires Screen Recording permission."),
        styleSection(settings),
        HowItWorks({
            {"doc.on.clipboard", "Copy any image — a design, a screenshot, something you want to recreate."},
            {"wand.and.stars",
             "Press the shortcut. The image is sent to Olvek's AI service and reverse-engineered by a vision model."},
            {"text.quote",
             "A detailed recreation prompt lands on your clipboard — paste it into any image generator or LLM."},
        }),
        connectionTestSection(describeTestImage)
            .footer("Images only leave this computer when you press the shortcut — never automatically. Processing "
                    "takes a few seconds per image."),
    };
    return SettingsPage(tool, form).observing(settings);
}

} // namespace orv
