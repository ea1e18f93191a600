#include "Tools/AITextTransform/AITextTransformSettingsView.h"

#include "Core/Panels/ConnectionTestSection.h"
#include "Core/Panels/SettingsPage.h"
#include "Core/Text/Strings.h"
#include "Tools/AITextTransform/AITextTransformClient.h"

namespace orv {
namespace {

Section resultSection(AITextTransformSettings& settings)
{
    return Section{
        Picker("When done", binding(settings, &TransformChoices::output),
               {{TransformOutput::Replace, "Replace the selection"},
                {TransformOutput::Clipboard, "Copy result to clipboard"}}),
        Note("The rewrite types over your selection. Works in most editors and terminals; a few apps drop the "
             "selection when another window takes focus. "
             "It is copied instead if you switch windows, or if several lines would go into a terminal.")
            .visible([&settings] { return settings->output == TransformOutput::Replace; }),
    }
        .header("Result");
}

Task<Result<QString>> fixTestSentence()
{
    return AITextTransformClient::transform(Service::shared(),
                                            {.text = "i has three cat", .mode = TextTransformMode::FixGrammar});
}

QString quoted(const QString& rewrite)
{
    return "→ " + firstCharacters(rewrite, 80);
}

} // namespace

View AITextTransformSettingsView(const Tool& tool, AITextTransformSettings& settings)
{
    const Form form{
        resultSection(settings),
        HowItWorks({
            {"text.cursor", "Select text in any app, then press the shortcut."},
            {"wand.and.stars", "Pick a transformation — or Custom Prompt to write your own instruction."},
            {"arrow.left.arrow.right",
             "The rewrite replaces your selection or lands on your clipboard, per the setting above."},
        }),
        connectionTestSection(fixTestSentence, quoted, 1)
            .footer("Your text only leaves this computer when you trigger a transform. Requires Accessibility to read "
                    "the selection."),
    };
    return SettingsPage(tool, form).observing(settings);
}

} // namespace orv
