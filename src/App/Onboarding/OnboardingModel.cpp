#include "App/Onboarding/OnboardingModel.h"

#include "Platform/Permissions.h"

namespace orv {

namespace {

OnboardingStep moved(OnboardingStep step, int offset)
{
    return std::clamp(static_cast<OnboardingStep>(static_cast<int>(step) + offset), OnboardingStep::Welcome,
                      OnboardingStep::Ready);
}

} // namespace

std::optional<OnboardingStart> onboardingAtLaunch(const AppSettings& settings, const Permissions& permissions)
{
    if (settings.privacyAccepted != true)
        return OnboardingStart::AtIntro;
    if (settings.onboardingCompleted != true)
        return settings.onboardingReachedPermissions == true ? OnboardingStart::AtPermissions
                                                             : OnboardingStart::AtIntro;
    // Where it cannot be granted at all, or only for one run, asking at every start would only nag.
    if (permissions.status(Permission::Accessibility) == Permissions::Status::Grantable
        && permissions.isRemembered(Permission::Accessibility))
        return OnboardingStart::AtPermissions;
    return std::nullopt;
}

OnboardingModel::OnboardingModel(OnboardingStart start, SettingsStore& settings)
    : m_settings(settings)
    , m_introDone(start == OnboardingStart::AtPermissions)
{
    if (start == OnboardingStart::AtPermissions)
        go(OnboardingStep::Permissions);
}

bool OnboardingModel::canGoForward() const
{
    return m_introDone && (m_step != OnboardingStep::Privacy || privacyAccepted());
}

void OnboardingModel::goForward()
{
    if (!canGoForward())
        return;
    if (m_step != OnboardingStep::Ready) {
        go(moved(m_step, 1));
        return;
    }
    m_settings.set(&AppSettings::onboardingCompleted, true);
    publish(m_isFinished, true);
}

void OnboardingModel::goBack()
{
    go(moved(m_step, -1));
}

void OnboardingModel::go(OnboardingStep step)
{
    if (step == OnboardingStep::Permissions)
        m_settings.set(&AppSettings::onboardingReachedPermissions, true);
    publish(m_step, step);
}

void OnboardingModel::setPrivacyAccepted(bool accepted)
{
    m_settings.set(&AppSettings::privacyAccepted, accepted);
    Q_EMIT changed();
}

} // namespace orv
