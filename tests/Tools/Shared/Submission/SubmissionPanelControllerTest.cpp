#include "Tools/Shared/Submission/SubmissionPanelController.h"

#include "Core/Panels/RegionSelectionController.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"
#include "Tools/Feedback/FeedbackTool.h"

namespace orv {
namespace {

TEST(SubmissionPanelController, ThePanelStaysWhenASnipCannotBegin)
{
    SubmissionPanelController controller("Feedback", FeedbackTool().form());
    controller.toggle();
    PalettePanel& panel = *PalettePanel::frontmost();
    const auto staysOnCtrlS = [&] {
        return panel.onKey(QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier)) && panel.isVisible();
    };

    FakePermissions& permissions = FakeDesktop::shared().permissions;
    permissions.statuses[Permission::ScreenRecording] = Permissions::Status::Grantable;
    EXPECT_TRUE(staysOnCtrlS());
    EXPECT_THAT(permissions.requested, testing::ElementsAre(Permission::ScreenRecording));

    permissions.statuses.clear();
    RegionSelectionController::shared().begin("Another tool", "app");
    EXPECT_TRUE(staysOnCtrlS());
}

} // namespace
} // namespace orv
