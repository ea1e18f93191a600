#include "App/Onboarding/PermissionsModel.h"

#include "Support/Fakes.h"
#include "Support/Testing.h"

namespace orv {
namespace {

TEST(PermissionsModel, NoticesAnUnannouncedGrantAndForgetsTheRefusal)
{
    FakePermissions permissions;
    permissions.statuses[Permission::ScreenRecording] = Permissions::Status::Grantable;
    PermissionsModel model(permissions);
    model.setWatching(true);

    await(model.grant(Permission::ScreenRecording));
    EXPECT_EQ(model.obstacle(Permission::ScreenRecording), "Refused.");
    EXPECT_EQ(model.grantedCount(), 1);

    permissions.statuses.clear();
    ASSERT_TRUE(eventually([&] { return model.grantedCount() == 2; }));
    EXPECT_EQ(model.obstacle(Permission::ScreenRecording), "");
}

} // namespace
} // namespace orv
