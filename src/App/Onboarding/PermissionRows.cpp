#include "App/Onboarding/PermissionRows.h"

#include "App/Onboarding/PermissionsModel.h"
#include "App/Relaunch.h"
#include "Core/Storage/SettingsStore.h"
#include "Platform/Desktop.h"
#include "UI/Kit.h"

namespace orv {

namespace {

struct Card {
    Permission permission;
    const char* symbol;
    const char* name;
    const char* why;
};

constexpr Card accessibility{
    Permission::Accessibility, "accessibility", "Accessibility",
    "Lets Frequent CLIs type commands into your focused app. Keystrokes are only sent — nothing is read."};
constexpr Card screenRecording{
    Permission::ScreenRecording, "rectangle.dashed.badge.record", "Screen Recording",
    "Lets the tools capture a screenshot of a region you draw. Only the region you drag is captured."};

constexpr Motion change = Motion::easeInOut(280ms);

View summary(qsizetype grantedCount)
{
    const bool isAll = grantedCount == 2;
    const Row row{
        Symbol(isAll ? "checkmark.seal.fill" : "circle.dashed").color(isAll ? Theme::green : Theme::secondary),
        Text(isAll ? "All set — every permission granted" : QString("%1 of 2 granted").arg(grantedCount))
            .style(TextStyle::Caption)
            .medium()
            .secondary(),
        Spacer(),
    };
    return row.spacing(6).fillWidth();
}

View card(PermissionsModel& model, const Card& card, bool granted)
{
    // What stands in the way takes the explanation's place, as the first-run page has no room for both.
    const auto obstacle = [&model, card] { return model.obstacle(card.permission); };
    const Text detail = Text([=] { return obstacle().isEmpty() ? card.why : obstacle(); }).color([=] {
        return obstacle().isEmpty() ? Theme::secondary : Theme::orange;
    });
    const Column words{Text(card.name).semibold(), detail.style(TextStyle::Callout).wrapping()};
    const Row row{
        Symbol(card.symbol).style(TextStyle::Title2).color(granted ? Theme::green : Theme::primary).width(32),
        words.spacing(2).fillWidth(),
        granted ? View(Label("Granted", "checkmark.circle.fill").color(Theme::green).minWidth(76))
                : View(Button("Grant…", [&model, card] { model.grant(card.permission); })),
    };
    return row.align(Qt::AlignTop)
        .spacing(12)
        .padding(12)
        .radius(10)
        .background(granted ? Theme::faded(Theme::green, 0.12) : Theme::white(0.06))
        .border(granted ? Theme::faded(Theme::green, 0.35) : Theme::white(0.08));
}

View reopenNote()
{
    const auto reopen = [] {
        SettingsStore::shared().set(&AppSettings::onboardingReachedPermissions, true);
        relaunchApp();
    };
    const Row row{
        Symbol("arrow.clockwise.circle.fill").color(Theme::white()),
        Text("Enabled it? Screen Recording only works after you reopen the app.")
            .style(TextStyle::Callout)
            .secondary()
            .wrapping()
            .fillWidth(),
        Button("Quit & Reopen", reopen),
    };
    return row.spacing(10).padding(12, 10).radius(10).background(Theme::white(0.12)).border(Theme::white(0.35));
}

} // namespace

View PermissionRows()
{
    const auto owned = std::make_shared<PermissionsModel>(*Desktop::shared().permissions);
    PermissionsModel& model = *owned;
    const auto following = [&model](const Card& shown, std::function<View(bool granted)> build) {
        return Dynamic([&model, shown] { return model.isGranted(shown.permission); }, build).transition(change);
    };

    const Column rows{
        Dynamic([&] { return model.grantedCount(); }, summary).transition(Motion::easeInOut(300ms)),
        following(accessibility, [&](bool granted) { return card(model, accessibility, granted); }),
        following(screenRecording, [&](bool granted) { return card(model, screenRecording, granted); }),
        following(screenRecording, [](bool granted) { return granted ? View() : reopenNote(); }),
    };
    return rows.spacing(12).owning(owned).observing(model).onAppear([&] { model.setWatching(true); }).onDisappear([&] {
        model.setWatching(false);
    });
}

} // namespace orv
