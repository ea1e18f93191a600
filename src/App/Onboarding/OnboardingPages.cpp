#include "App/Onboarding/OnboardingPages.h"

#include "App/Onboarding/LottieView.h"
#include "App/Onboarding/PermissionRows.h"
#include "Base/BuildSettings.h"
#include "Platform/Desktop.h"
#include "UI/Kit.h"

namespace orv {

namespace {

using Track = Element::Track;

constexpr int rise = 14;

struct Feature {
    QString icon;
    QString title;
    QString detail;
    QString keycap; ///< Shown in place of the icon.
};

/// Has the view fade, rise and sharpen into place, after those of a lower index.
View staggerReveal(int index, const View& view)
{
    const Motion motion = Motion::spring(0.55, 0.88).delayed(index * 70ms);
    view.element()->animateFrom(Track::Opacity, 0, 1, motion);
    view.element()->animateFrom(Track::OffsetY, rise, 0, motion);
    view.element()->animateFrom(Track::Blur, 4, 0, motion);
    return view;
}

View FeatureRow(const Feature& feature)
{
    const View mark = feature.keycap.isEmpty()
        ? View(Symbol(feature.icon).style(TextStyle::Title3).color(Theme::accent))
        : KeyCap(feature.keycap).padding({6, 4, 6, 6});
    const Column words{
        Text(feature.title).semibold(),
        Text(feature.detail).style(TextStyle::Callout).secondary().wrapping(),
    };
    return Row{Layers{mark}.width(28), words.spacing(2).fillWidth()}.align(Qt::AlignTop).spacing(12);
}

View featureList(int firstIndex, QMargins inset, const QList<Feature>& features)
{
    // A stack clips its children, so this one reaches down to where its last row rises from.
    const Column list = Column().spacing(12).padding({0, 0, 0, rise}).margin(inset - QMargins(0, 0, 0, rise));
    for (int index = firstIndex; const Feature& feature : features)
        list.add(staggerReveal(index++, FeatureRow(feature)));
    return list;
}

View page(std::initializer_list<View> elements)
{
    return Column(elements).spacing(16).padding(24).centered().fill();
}

View subtitle(const QString& text)
{
    return Text(text).secondary().wrapping().centered().margin(24, 0);
}

std::optional<QUrl> privacyPolicyAddress()
{
    return BuildSettings::siteURL.address("privacy/");
}

View privacyPolicyLink()
{
    const std::optional<QUrl> address = privacyPolicyAddress();
    // A build without a web site has no policy to link to: this page is all there is.
    if (!address)
        return Text("This build names no web site with a longer policy: what is sent, and when, is all on this page.")
            .style(TextStyle::Caption)
            .secondary()
            .wrapping()
            .centered()
            .margin(32, 0);

    const auto linkHover = std::make_shared<bool>(false);
    const Text label = Text("Read the full Privacy Policy →").underlined([linkHover] { return *linkHover; });
    return PlainButton(label, [address] { Desktop::shared().workspace->open(*address); })
        .style(TextStyle::Callout)
        .color(Theme::blue)
        .pointingCursor()
        .onHover([linkHover](bool now) { *linkHover = now; });
}

} // namespace

View IntroSplash(Action onDone)
{
    const View animation = LottieView("format6").size(460, 200);
    const View hint = Text("Click anywhere to continue")
                          .style(TextStyle::Caption)
                          .tertiary()
                          .margin(22)
                          .placed(Qt::AlignHCenter | Qt::AlignBottom);
    const Motion entrance = Motion::easeOut(600ms).delayed(350ms);
    animation.element()->animateFrom(Track::Scale, 0.96, 1, entrance);
    hint.element()->animateFrom(Track::Opacity, 0, 1, entrance);

    const Action complete = [finished = std::make_shared<bool>(false), onDone = std::move(onDone)] {
        if (!std::exchange(*finished, true))
            onDone();
    };
    const View splash = Layers{animation, hint}.fill().onClick(complete);
    QTimer::singleShot(reducesMotion() ? 800ms : 3000ms, splash.element(), complete);
    return splash;
}

View WelcomeStep()
{
    const Column title{
        Text("Olvek's").design(Theme::Design::Script).fontSize(46).color(Theme::accent).padding(8, 0),
        Text("Kavo Coding Tools").style(TextStyle::LargeTitle).bold(),
    };
    const QList<Feature> features{
        {"terminal.fill", "Frequent CLIs",
         "Press Ctrl+Alt+↩ anywhere to summon your go-to commands and type them into whatever's focused."},
        {"return", "Insert-and-run", "Mark a command with the ↩ badge and it presses Return for you.", "↩"},
        {"square.grid.2x2", "More tools coming",
         "Each tool gets its own shortcut — manage them all in Tools Settings."},
    };
    return page({
        staggerReveal(0, Artwork("logo-o").size(76, 76)),
        staggerReveal(1, title.centered()),
        staggerReveal(2, subtitle("Tray tools for Claude Code, Codex & the terminal-AI workflow.")),
        featureList(3, {48, 8, 48, 0}, features),
    });
}

View PrivacyStep(const Binding<bool>& privacyAccepted)
{
    const QList<Feature> features{
        {"arrow.up.circle", "What gets sent",
         "When you use Image to URL, Image to Prompt, Ask AI, Image Ask, Generate Image, File Drop, AI Text Transform, "
         "Feedback, or Suggest a Tool, the file, image, or text you chose is uploaded to Olvek's servers for "
         "processing."},
        {"hand.tap", "Only on your action",
         "Your content leaves this computer only when you press a tool's shortcut or button; saved commands stay "
         "on-device. Usage stats, quota and update checks are automatic."},
        {"lock.shield", "Kept private",
         "Your data is used only to return your result and is never sold or shared with third parties. Uploaded files "
         "expire automatically."},
    };
    const View consent = Checkbox(privacyPolicyAddress()
                                      ? "I agree to the Privacy Policy and to my data being sent to Olvek's servers as "
                                        "described."
                                      : "I agree to my data being sent to Olvek's servers as described.",
                                  privacyAccepted);
    return page({
        staggerReveal(0, Symbol("hand.raised.fill").fontSize(44).color(Theme::accent)),
        staggerReveal(1, Text("Privacy").style(TextStyle::Title).bold()),
        staggerReveal(
            2, subtitle("A few tools send data to Olvek's servers to do their job. Here's exactly what and when.")),
        featureList(3, {32, 0, 32, 0}, features),
        staggerReveal(6, privacyPolicyLink()),
        staggerReveal(7, consent.style(TextStyle::Callout).margin(32, 0)),
    });
}

View PermissionsStep()
{
    const Text footnote("You can grant these later, too — anytime from Settings → General → Permissions.");
    return page({
        staggerReveal(0, Symbol("lock.shield").fontSize(48).color(Theme::accent)),
        staggerReveal(1, Text("Permissions").style(TextStyle::Title).bold()),
        staggerReveal(
            2, subtitle("Grant these so the tools can do their job. This page updates the moment you grant each one.")),
        staggerReveal(3, PermissionRows().margin({32, 4, 32, 0})),
        staggerReveal(5, footnote.style(TextStyle::Caption).tertiary()),
    });
}

View ReadyStep(const Binding<bool>& launchAtLogin)
{
    const QList<Feature> features{
        {"keyboard", "Summon", "Ctrl+Alt+↩ anywhere. ↑↓ to pick, type to filter, ↩ to insert, Esc to dismiss."},
        {"square.grid.2x2", "See every tool",
         "Ctrl+Alt+Space opens the launcher — all your tools and their shortcuts in one grid."},
        {"gearshape", "Make it yours", "Settings → Tools to add commands, rebind shortcuts, and toggle tools."},
    };
    const QString login = "Launch at login (recommended)";
    return page({
        staggerReveal(0, Symbol("checkmark.circle.fill").fontSize(56).color(Theme::green)),
        staggerReveal(1, Text("You're all set").style(TextStyle::LargeTitle).bold()),
        featureList(2, {48, 8, 48, 0}, features),
        staggerReveal(5, Row{Text(login), Switch(login, launchAtLogin)}.margin({0, 8, 0, 0})),
    });
}

} // namespace orv
