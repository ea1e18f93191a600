#include "App/Settings/HelpAndAbout.h"

#include "App/Updates/UpdaterService.h"
#include "Base/BuildSettings.h"
#include "Platform/Desktop.h"
#include "UI/Kit.h"
#include "UI/Windows/Alert.h"

namespace orv {
namespace {

constexpr auto summary = R"(A tray toolbox for Claude Code, Codex & the terminal-AI workflow.

Six tools, each a keystroke away:
• Frequent CLIs (Ctrl+Alt+↩) — type your go-to commands anywhere
• Image to URL (Ctrl+Alt+U) — clipboard image → shareable link
• Image to Prompt (Ctrl+Alt+P) — image → a prompt that recreates it
• Ask AI (Ctrl+Alt+K) — a fast answer or quick task, in place
• File Drop (Ctrl+Alt+L) — files/folders → one link
• AI Text Transform (Ctrl+Alt+\) — rewrite selected text
Press Ctrl+Alt+Space for the launcher.
)";

/// A button that opens the setting's address; none while the setting holds no address, as it would lead nowhere.
QList<Alert::Answer> opening(const QString& title, const BuildSetting& setting)
{
    const std::optional<QUrl> address = setting.address();
    if (!address)
        return {};
    return {{title, [address] { Desktop::shared().workspace->open(*address); }}};
}

QList<Alert::Answer> helpAnswers()
{
    return opening("Access the Community", BuildSettings::communityURL)
        + opening("Talk to Olvek", BuildSettings::contactURL);
}

void showHelp(QWidget* owner)
{
    Alert{
        .title = "Get Help",
        .message = "Questions, ideas, or something broken? Pick a path.",
        .answers = helpAnswers() + QList<Alert::Answer>{{"Cancel"}},
    }
        .show(owner);
}

void showAbout(QWidget* owner)
{
    const QString host = BuildSettings::siteURL.address().value_or(QUrl()).host();
    const QString maker = BuildSettings::makerName.value();
    QStringList byline{maker.isEmpty() ? QString() : "By " + maker, host};
    byline.removeAll(QString());
    const QStringList lines{summary, "Version " + BuildSettings::version() + " (build " + BuildSettings::build() + ")",
                            byline.join(" · ")};

    // A build without an update feed has nothing to check, and says so in Settings.
    QList<Alert::Answer> answers = opening("Visit " + host, BuildSettings::siteURL);
    if (UpdaterService::controller().isSetUp())
        answers.append({"Check for Updates…", UpdaterService::checkForUpdates});
    answers.append({"Close"});
    Alert{
        .title = "Orv",
        .message = lines.join('\n').trimmed(),
        .answers = answers,
        .width = 460,
    }
        .show(owner);
}

} // namespace

View GetHelpButton()
{
    const Button button = PlainButton(Text("Get Help"), {});
    return button.onClick([owner = button.element()] { showHelp(owner); })
        .style(TextStyle::Callout)
        .semibold()
        .color(Theme::white())
        .padding(16, 7)
        .radius(capsule)
        .background(Theme::mixed(Theme::glass, Theme::white(), 0.14))
        .hoverBackground(Theme::mixed(Theme::glass, Theme::white(), 0.22))
        .border(Theme::white(0.35))
        .pointingCursor()
        // With no address to offer, there is no help to get here.
        .visible(!helpAnswers().isEmpty());
}

View VersionLabel()
{
    const auto hovering = std::make_shared<bool>(false);
    const Button button =
        PlainButton(Text("Version " + BuildSettings::version()).underlined([hovering] { return *hovering; }), {});
    return button.onClick([owner = button.element()] { showAbout(owner); })
        .style(TextStyle::Caption)
        .color(Theme::white(0.65))
        .padding(4, 1)
        .pointingCursor()
        .toolTip("About Orv")
        .onHover([hovering](bool now) { *hovering = now; });
}

} // namespace orv
