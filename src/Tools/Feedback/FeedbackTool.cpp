#include "Tools/Feedback/FeedbackTool.h"

#include "UI/Theme.h"

namespace orv {
namespace {

SubmissionForm feedbackForm()
{
    return {
        .endpoint = UplinkSecrets::feedbackEndpoint,
        .textField = "message",
        .categories =
            {
                {"bug", "Bug Report", "ladybug.fill",
                 "What went wrong? What did you expect instead? Steps to reproduce help a ton…"},
                {"feedback", "Feedback", "bubble.left.fill",
                 "What's working, what's annoying, what would make the app better for you…"},
                {"question", "Question", "questionmark.circle.fill",
                 "What are you trying to do, and where did you get stuck…"},
            },
        .question = "What's on your mind?",
        .iconColor = Theme::white(),
        .height = 500,
        .isMovable = true,
        .noun = "report",
        .thanks = "Thanks — feedback sent!",
        .afterThanks = "Ctrl+N to send another · esc to close",
        .howToSend = "Report a bug, share feedback, or ask a question — Ctrl+↩ sends it straight to Olvek.",
        .whySnips = "to show exactly what you saw.",
    };
}

} // namespace

FeedbackTool::FeedbackTool()
    : SubmissionTool({.id = "feedback",
                      .name = "Feedback",
                      .icon = "ladybug.fill",
                      .defaultHotkey = Hotkey::controlAlt("B"),
                      .requiresNetwork = true},
                     feedbackForm())
{
}

} // namespace orv
