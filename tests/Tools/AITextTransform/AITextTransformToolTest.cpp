#include "Tools/AITextTransform/AITextTransformTool.h"

#include "Core/Panels/ToastController.h"
#include "Support/ServiceFixture.h"

namespace orv {

using AITextTransformToolTest = ServiceFixture;

TEST_F(AITextTransformToolTest, AsksForThePermissionBeforeItPressesAnyKey)
{
    desktop.permissions.statuses.insert(Permission::Accessibility, Permissions::Status::Grantable);
    AITextTransformTool tool;
    tool.summon();

    EXPECT_EQ(ToastController::shared().current()->title, "Accessibility permission needed");
    EXPECT_THAT(desktop.permissions.requested, testing::ElementsAre(Permission::Accessibility));
    EXPECT_THAT(desktop.keyboard.pressed, testing::IsEmpty());
}

TEST_F(AITextTransformToolTest, ReadsTheSelectionOnceForTwoQuickPresses)
{
    AITextTransformTool tool;
    tool.summon();
    tool.summon();

    ASSERT_TRUE(eventually([] { return ToastController::shared().current().has_value(); }));
    EXPECT_EQ(desktop.keyboard.pressed.size(), 1);
}

} // namespace orv
