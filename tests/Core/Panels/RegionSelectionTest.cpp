#include "Core/Panels/RegionSelectionController.h"

#include "Core/Panels/SelectionOverlayPanel.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QTest>

namespace orv {
namespace {

struct RegionSelection : testing::Test {
    RegionSelectionController& controller = RegionSelectionController::shared();

    static QWidget* overlay()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (dynamic_cast<SelectionOverlayPanel*>(window))
                return window;
        }
        return nullptr;
    }

    static void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(overlay(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(overlay(), Qt::LeftButton, {}, to);
    }
};

TEST_F(RegionSelection, IgnoresATooSmallDragAndClipsOneThatLeavesTheScreen)
{
    auto selection = controller.begin("Snip", "plus.viewfinder");
    drag({10, 10}, {14, 110});
    drag({30, 50}, {-200, 20});
    EXPECT_EQ(QImage::fromData(*await(std::move(selection)), "png").size(), QSize(30, 30));
    EXPECT_FALSE(overlay());
}

TEST_F(RegionSelection, RefusesASecondSelectionAndEndsOnEscape)
{
    auto first = controller.begin("First", "");
    const Result<QByteArray> second = await(controller.begin("Second", ""));
    EXPECT_FALSE(second || second.error().isCancellation());
    EXPECT_TRUE(controller.isSelecting());

    QTest::keyClick(overlay(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(await(std::move(first)).error().isCancellation());
    EXPECT_FALSE(controller.isSelecting());
}

TEST_F(RegionSelection, LogsAFailedCapture)
{
    FakeDesktop::shared().capture.failure = Error{"denied"};
    auto selection = controller.begin("", "");
    drag({10, 10}, {50, 50});

    testing::internal::CaptureStderr();
    EXPECT_FALSE(await(std::move(selection)));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("ScreenCapture failed: denied\n"));
}

} // namespace
} // namespace orv
