#include "App/Launcher/ToolLauncherController.h"

#include "App/Launcher/LauncherTile.h"
#include "Core/Framework/LauncherReturn.h"
#include "Core/Storage/UserDefaults.h"
#include "LauncherFixture.h"
#include "Support/Fakes.h"

#include <QScreen>
#include <QTest>

namespace orv {
namespace {

struct ToolLauncherControllerTest : LauncherFixture {
    FakeDesktop& desktop = FakeDesktop::shared();
    HotkeyCenter hotkeys{store, registry, desktop.shortcuts};
    ToolLauncherController launcher{registry, hotkeys};

    static PalettePanel& panel() { return *PalettePanel::frontmost(); }

    static Element* named(const QString& name)
    {
        QCoreApplication::processEvents();
        for (QWidget* widget : panel().findChildren<QWidget*>()) {
            if (widget->accessibleName() == name && widget->isVisible())
                return dynamic_cast<Element*>(widget);
        }
        return nullptr;
    }

    bool closes()
    {
        return eventually([&] { return !launcher.isOpen(); });
    }
};

TEST_F(ToolLauncherControllerTest, RunsAToolOnceAndOnlyAfterItHasGone)
{
    launcher.show();
    QTest::keyClicks(&panel(), "2");
    QTest::keyClicks(&panel(), "3");
    launcher.toggle();
    ASSERT_TRUE(closes());
    EXPECT_EQ(tools[1].activations, 1);
    EXPECT_EQ(tools[2].activations, 0);
    EXPECT_TRUE(LauncherReturn::consume());

    launcher.reopen();
    EXPECT_TRUE(named("Tool b")->accessibleState().selected);
}

TEST_F(ToolLauncherControllerTest, AnOfflineToolIsMarkedAndOnlyRingsTheBell)
{
    TestTool remote{{.id = "remote", .name = "Remote", .icon = "app", .requiresNetwork = true}};
    registry.bootstrap({&remote});
    launcher.show();
    desktop.network.report(false);

    EXPECT_EQ(named("Remote")->accessibleDescription(), "Needs the internet — offline right now");
    QTest::mouseClick(named("Remote"), Qt::LeftButton);
    EXPECT_THAT(desktop.workspace.sounds, testing::ElementsAre(Workspace::Sound::Bell));
    EXPECT_TRUE(launcher.isOpen());

    desktop.network.report(true);
    QTest::mouseClick(named("Remote"), Qt::LeftButton);
    ASSERT_TRUE(closes());
    EXPECT_EQ(remote.activations, 1);
}

TEST_F(ToolLauncherControllerTest, ItsHeightFollowsTheEnabledToolsAndNotTheFilter)
{
    QList<QSize> sizes;
    for (const size_t enabled : {14, 9, 4, 1}) {
        for (size_t index = enabled; index < tools.size(); ++index)
            registry.setEnabled(false, tools[index].id());
        launcher.show();
        EXPECT_EQ(named("Page 2") != nullptr, enabled > 9);
        sizes << panel().size();

        QTest::keyClicks(&panel(), "zz");
        EXPECT_FALSE(named("Tool a"));
        EXPECT_EQ(panel().size(), sizes.last());
        launcher.toggle();
        ASSERT_TRUE(closes());
    }
    EXPECT_THAT(sizes, testing::ElementsAre(QSize(636, 638), QSize(636, 612), QSize(636, 494), QSize(636, 376)));

    registry.setEnabled(false, "a");
    launcher.show();
    EXPECT_FALSE(launcher.isOpen());
}

TEST_F(ToolLauncherControllerTest, ASavedPositionCountsOnlyWhenTheCardLiesOnAScreen)
{
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    for (const auto& [x, counts] : {std::pair(17, true), std::pair(screenWidth - 40, false)}) {
        userDefaults().setValue("launcher.originX", x);
        userDefaults().setValue("launcher.originY", 10);
        launcher.show();
        EXPECT_EQ(panel().pos() == QPoint(x, 10), counts);
        launcher.toggle();
        ASSERT_TRUE(closes());
    }
}

TEST_F(ToolLauncherControllerTest, LeavingArrangeModeEndsADragWithoutLaunching)
{
    launcher.show();
    QTest::keyClick(&panel(), Qt::Key_E, Qt::ControlModifier);
    auto* tile = static_cast<LauncherTile*>(named("Tool a"));
    QTest::mousePress(tile, Qt::LeftButton, {}, {50, 50});
    QTest::mouseMove(tile, {70, 50});
    EXPECT_EQ(tile->lift(), 1);

    QTest::keyClick(&panel(), Qt::Key_Escape);
    EXPECT_TRUE(eventually([&] { return tile->lift() == 0; }));
    QTest::mouseMove(tile, {400, 50});
    QTest::mouseRelease(tile, Qt::LeftButton, {}, {50, 50});
    launcher.toggle();
    ASSERT_TRUE(closes());
    EXPECT_EQ(registry.items().first()->id(), "a");
    EXPECT_EQ(tools[0].activations, 0);
}

} // namespace
} // namespace orv
