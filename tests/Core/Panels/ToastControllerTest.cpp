#include "Core/Panels/ToastController.h"

#include "Core/Panels/ToastPanel.h"
#include "Core/Storage/AppPreferences.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QApplication>
#include <QWheelEvent>

namespace orv {
namespace {

struct ToastTest : testing::Test {
    ToastController toasts;

    static QWidget& panel()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return **std::ranges::find_if(windows, [](QWidget* window) { return dynamic_cast<ToastPanel*>(window); });
    }

    static void turnWheel(int notches)
    {
        QWheelEvent wheel({}, {}, {}, {0, 120 * notches}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel(), &wheel);
    }
};

TEST_F(ToastTest, OneShownWhileAnotherLeavesStaysForItsOwnDuration)
{
    toasts.show({.title = "First"}, 1s);
    toasts.dismiss();
    const QDeadlineTimer shortest(900ms);
    toasts.show({.title = "Second"}, -5s);

    EXPECT_TRUE(eventually([] { return !panel().isVisible(); }));
    EXPECT_TRUE(shortest.hasExpired());
}

TEST_F(ToastTest, ASwipeUpDismissesItOnlyWhileThatIsAllowed)
{
    toasts.show({.title = "Endless"}, std::chrono::milliseconds::max());
    for (const int notches : {-1, 1, 1})
        turnWheel(notches);
    EXPECT_TRUE(toasts.current());

    AppPreferences::shared().set(&Preferences::swipeToDismiss, false);
    turnWheel(3);
    EXPECT_TRUE(toasts.current());

    AppPreferences::shared().set(&Preferences::swipeToDismiss, true);
    turnWheel(1);
    EXPECT_FALSE(toasts.current());
}

TEST_F(ToastTest, OnlyFinishedWorkPlaysTheSoundAndOnlyWhenAsked)
{
    toasts.show({.completes = true}, 4s);
    AppPreferences::shared().set(&Preferences::soundOnComplete, true);
    toasts.show({.showsSpinner = true}, 4s);
    toasts.show({.completes = true}, 4s);

    EXPECT_EQ(FakeDesktop::shared().workspace.sounds, QList{Workspace::Sound::Complete});
}

} // namespace
} // namespace orv
