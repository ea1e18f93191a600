#include "App/Onboarding/OnboardingView.h"

#include "App/LaunchAtLogin.h"
#include "App/Onboarding/OnboardingModel.h"
#include "App/Onboarding/OnboardingPages.h"
#include "Base/Async.h"
#include "UI/Kit.h"

#include <QShortcut>

namespace orv {

namespace {

struct StepWords {
    OnboardingStep step;
    const char* label;
    const char* forward;
};

constexpr StepWords steps[] = {
    {OnboardingStep::Welcome, "Welcome", "Continue"},
    {OnboardingStep::Privacy, "Privacy", "Agree & Continue"},
    {OnboardingStep::Permissions, "Permissions", "Continue"},
    {OnboardingStep::Ready, "Ready", "Start Using It"},
};

constexpr Motion stepChange = Motion::easeInOut(280ms);

View progressColumn(const OnboardingModel& model, const StepWords& words)
{
    const auto isReached = [&] { return words.step <= model.step(); };
    const auto isActive = [&] { return words.step == model.step(); };

    const View track = Layers{}.fillWidth().height(3).radius(capsule).background(Theme::white(0.10));
    const auto filled = std::make_shared<Animated>(isReached(), [element = track.element()] { element->update(); });
    track.onRefresh([=] { filled->animateTo(isReached(), stepChange); })
        .painting([filled](QPainter& painter, QRectF rect) {
            rect.setWidth(rect.width() * filled->value());
            fillRounded(painter, rect, capsule, Theme::accent);
        });

    const Text label = Text(words.label)
                           .style(TextStyle::Caption2)
                           .weight([=] { return isActive() ? QFont::DemiBold : QFont::Normal; })
                           .color([=] {
                               return isActive() ? Theme::blue : isReached() ? Theme::secondary : Theme::tertiary;
                           });
    return Column{track, label}.spacing(6).centered();
}

View StepProgressBar(const OnboardingModel& model)
{
    Views columns;
    for (const StepWords& words : steps)
        columns.push_back(progressColumn(model, words));
    return Grid(std::ssize(steps), columns, 10, 0);
}

View pageFor(OnboardingModel& model, OnboardingStep step)
{
    switch (step) {
    case OnboardingStep::Welcome: break;
    case OnboardingStep::Privacy:
        return PrivacyStep({[&] { return model.privacyAccepted(); }, [&](bool on) { model.setPrivacyAccepted(on); }});
    case OnboardingStep::Permissions: return PermissionsStep();
    case OnboardingStep::Ready: return ReadyStep(launchAtLogin());
    }
    return WelcomeStep();
}

View bottomBar(OnboardingModel& model)
{
    const auto title = [&] { return QString(std::ranges::find(steps, model.step(), &StepWords::step)->forward); };
    const Button forward(title, [&] { model.goForward(); });

    // A shortcut, so that Return means this button whichever control has the keyboard.
    auto* returnKey = new QShortcut(forward.element());
    returnKey->setKeys({Qt::Key_Return, Qt::Key_Enter});
    returnKey->setAutoRepeat(false);
    QObject::connect(returnKey, &QShortcut::activated, forward.element(), &Element::activate);

    const Row bar{
        Button("Back", [&] { model.goBack(); }).padding(18, 0).height(32).visible([&] {
            return model.step() != OnboardingStep::Welcome;
        }),
        Spacer(),
        forward.prominent().padding(18, 0).height(32).enabled([&] { return model.canGoForward(); }),
    };
    return bar.padding(16).fillWidth();
}

View stepper(OnboardingModel& model)
{
    return Column{
        StepProgressBar(model).margin({28, 18, 28, 6}),
        Dynamic([&] { return model.step(); }, [&](OnboardingStep step) { return pageFor(model, step); })
            .transition(stepChange)
            .fill(),
        Divider(),
        bottomBar(model),
    };
}

} // namespace

View OnboardingView(OnboardingModel& model)
{
    const auto content = [&](bool introDone) {
        return introDone ? stepper(model) : IntroSplash([&] { model.endIntro(); });
    };
    return Dynamic([&] { return model.introDone(); }, content)
        .transition(Motion::easeInOut(500ms).exempt())
        .observing(model);
}

} // namespace orv
