#include "App/Onboarding/OnboardingModel.h"

#include "Support/Fakes.h"
#include "Support/Testing.h"

namespace orv {
namespace {

TEST(OnboardingAtLaunch, OpensWhereSomethingIsMissing)
{
    using enum OnboardingStart;
    using enum Permissions::Status;
    struct Case {
        std::optional<bool> completed, consent, reached;
        Permissions::Status typing;
        std::optional<OnboardingStart> expected;
        bool remembered = true; ///< False where the desktop asks anew at every start.
    };
    const Case cases[] = {
        {{}, {}, {}, Granted, AtIntro},
        {true, false, true, Granted, AtIntro},
        {{}, true, {}, Granted, AtIntro},
        {false, true, true, Granted, AtPermissions},
        {true, true, {}, Grantable, AtPermissions},
        {true, true, true, Granted, {}},
        {true, true, true, Unavailable, {}},
        {true, true, true, Grantable, {}, false},
        {false, true, true, Grantable, AtPermissions, false},
    };
    for (const Case& each : cases) {
        FakePermissions permissions;
        permissions.remembers = each.remembered;
        permissions.statuses = {{Permission::Accessibility, each.typing}, {Permission::ScreenRecording, Grantable}};
        const AppSettings settings{.onboardingCompleted = each.completed,
                                   .privacyAccepted = each.consent,
                                   .onboardingReachedPermissions = each.reached};
        EXPECT_EQ(onboardingAtLaunch(settings, permissions), each.expected) << "case " << &each - cases;
    }
}

TEST(OnboardingModel, ConsentThatIsTakenBackIsStoredAndBarsTheWay)
{
    const QTemporaryDir folder;
    SettingsStore settings(folder.filePath("settings.json"));
    OnboardingModel model(OnboardingStart::AtPermissions, settings);

    model.goBack();
    model.setPrivacyAccepted(true);
    model.setPrivacyAccepted(false);
    model.goForward();

    EXPECT_EQ(model.step(), OnboardingStep::Privacy);
    EXPECT_EQ(settings->privacyAccepted, false);
}

} // namespace
} // namespace orv
