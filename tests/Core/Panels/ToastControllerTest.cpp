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

TEST(ToastPlacement, StepsAsideForAPanelItWouldHide)
{
    const QRect room(0, 0, 1440, 900);
    const QRect card(520, 56, 400, 64);
    const struct {
        const char* situation;
        QList<QRect> panels;
        QRect expected;
    } cases[] = {
        {"no panel", {}, card},
        {"a panel lower down", {{370, 300, 700, 400}}, card},
        {"a panel beside it", {{0, 40, 400, 500}}, card},
        {"a panel just under the top, with no room above",
         {{370, 82, 700, 400}},
         card.translated(0, 82 + 400 - 56 + 10)},
        {"a panel with room above it", {{370, 100, 700, 400}}, card.translated(0, 100 - 10 - 64 - 56)},
        {"a panel that fills the screen", {{370, 20, 700, 870}}, card},
    };
    for (const auto& [situation, panels, expected] : cases)
        EXPECT_EQ(clearOfPanels(card, room, panels), expected) << situation;
}

} // namespace
} // namespace orv
