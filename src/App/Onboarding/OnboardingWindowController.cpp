#include "App/Onboarding/OnboardingWindowController.h"

#include "App/Onboarding/OnboardingView.h"
#include "Core/Panels/KeptWindow.h"
#include "Core/Panels/ToastController.h"
#include "Platform/Desktop.h"

namespace orv {

struct OnboardingWindowController::Walk : QObject {
    explicit Walk(OnboardingStart start)
        : model(start, SettingsStore::shared())
    {
    }

    OnboardingModel model;
    KeptWindow window{{.title = "Welcome", .size = {560, 640}, .content = [this] { return OnboardingView(model); }}};
};

OnboardingWindowController& OnboardingWindowController::shared()
{
    static auto* controller = new OnboardingWindowController;
    return *controller;
}

void OnboardingWindowController::show(OnboardingStart start)
{
    discardWindow();
    m_walk = new Walk(start);
    connect(&m_walk->model, &Observable::changed, this, [this] {
        if (m_walk && m_walk->model.isFinished())
            finish();
    });
    m_walk->window.show();
}

void OnboardingWindowController::showIfNeeded()
{
    disconnect(m_firstFinding);
    const Permissions& permissions = *Desktop::shared().permissions;
    if (const std::optional<OnboardingStart> start = onboardingAtLaunch(SettingsStore::shared().get(), permissions)) {
        show(*start);
    } else if (permissions.status(Permission::Accessibility) == Permissions::Status::Unavailable) {
        // A Wayland desktop takes a moment to say what it offers.
        m_firstFinding = connect(&permissions, &Observable::changed, this, &OnboardingWindowController::showIfNeeded);
    }
}

void OnboardingWindowController::finish()
{
    discardWindow();
    const ToastContent launcherHint{
        .icon = "square.grid.2x2.fill",
        .iconColor = Theme::accent,
        .assetIcon = "logo-o",
        .title = "Show all your tools",
        .tall = true,
        .keys = {"Ctrl", "Alt", "Space"},
        .keysPrefix = "Press",
    };
    ToastController::shared().show(launcherHint, 15s);
}

void OnboardingWindowController::discardWindow()
{
    disconnect(m_firstFinding);
    // Later, because one of its buttons may be calling.
    if (Walk* walk = std::exchange(m_walk, nullptr)) {
        walk->window.hide();
        walk->deleteLater();
    }
}

} // namespace orv
