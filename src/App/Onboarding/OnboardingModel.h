#pragma once

#include "Core/Storage/SettingsStore.h"

namespace orv {

class Permissions;

enum class OnboardingStep { Welcome = 1, Privacy, Permissions, Ready };

enum class OnboardingStart { AtIntro, AtPermissions };

/// Where the first-run window opens at start-up; nothing when it is not needed.
std::optional<OnboardingStart> onboardingAtLaunch(const AppSettings& settings, const Permissions& permissions);

/// One walk through the first-run window.
class OnboardingModel : public Observable {
public:
    OnboardingModel(OnboardingStart start, SettingsStore& settings);

    [[nodiscard]] bool introDone() const { return m_introDone; }
    void endIntro() { publish(m_introDone, true); }

    [[nodiscard]] OnboardingStep step() const { return m_step; }
    [[nodiscard]] bool canGoForward() const;
    /// After the last step this completes the first run.
    void goForward();
    void goBack();
    [[nodiscard]] bool isFinished() const { return m_isFinished; }

    [[nodiscard]] bool privacyAccepted() const { return m_settings->privacyAccepted.value_or(false); }
    void setPrivacyAccepted(bool accepted);

private:
    void go(OnboardingStep step);

    SettingsStore& m_settings;
    OnboardingStep m_step = OnboardingStep::Welcome;
    bool m_introDone;
    bool m_isFinished = false;
};

} // namespace orv
