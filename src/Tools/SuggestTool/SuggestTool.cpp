#include "Tools/SuggestTool/SuggestTool.h"

#include "UI/Theme.h"

namespace orv {
namespace {

SubmissionForm suggestForm()
{
    return {
        .endpoint = UplinkSecrets::suggestEndpoint,
        .textField = "suggestion",
        .categories = {{
            .title = "Suggestion",
            .icon = "lightbulb.fill",
            .placeholder = "Describe the tool you wish was here — what it does, when you'd reach for it…",
        }},
        .question = "What tool should exist?",
        .iconColor = Theme::yellow,
        .height = 460,
        .noun = "suggestion",
        .thanks = "Thanks — suggestion sent!",
        .afterThanks = "Ctrl+N to suggest another · esc to close",
        .howToSend = "Describe the tool you wish existed and press Ctrl+↩ to send it straight to Olvek.",
        .whySnips = "to show exactly what you mean.",
    };
}

} // namespace

SuggestTool::SuggestTool()
    : SubmissionTool({.id = "suggest-tool",
                      .name = "Suggest a Tool",
                      .icon = "lightbulb.fill",
                      .defaultHotkey = Hotkey::controlAlt("F"),
                      .requiresNetwork = true},
                     suggestForm())
{
}

} // namespace orv
