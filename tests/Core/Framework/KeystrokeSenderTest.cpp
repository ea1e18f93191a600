#include "Core/Framework/KeystrokeSender.h"

#include "Core/Panels/ToastController.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"

namespace orv {
namespace {

TEST(TypeCommand, CopiesWhatItCannotTypeAndNeverPressesReturnForIt)
{
    FakeDesktop& desktop = FakeDesktop::shared();
    await(typeCommand("ls", true));
    EXPECT_EQ(desktop.keyboard.typed, "ls");
    EXPECT_FALSE(ToastController::shared().current());

    desktop.permissions.statuses[Permission::Accessibility] = Permissions::Status::Unavailable;
    await(typeCommand("pwd", true));
    EXPECT_EQ(desktop.keyboard.typed, "ls");
    EXPECT_EQ(desktop.keyboard.pressed, QList{Keyboard::Command::Return});
    EXPECT_EQ(desktop.clipboard.text(), "pwd");
    EXPECT_EQ(ToastController::shared().current()->detail, "Refused.");
}

} // namespace
} // namespace orv
