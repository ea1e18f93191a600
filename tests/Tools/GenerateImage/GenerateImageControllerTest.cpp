#include "Tools/GenerateImage/GenerateImageKeys.h"

#include "Core/Framework/AppRequests.h"
#include "Core/Framework/LauncherReturn.h"
#include "Support/Pictures.h"
#include "Support/ServiceFixture.h"
#include "Tools/GenerateImage/GenerateImagePanelController.h"

#include <QMimeData>
#include <QSignalSpy>

namespace orv {
namespace {

using Stage = GenerateImageModel::Stage;

struct GenerateImageController : ServiceFixture {
    GenerateImagePanelController panel;
    GenerateImageModel& model = panel.model();

    /// Whether the panel kept the key from the prompt field.
    bool press(int key, Qt::KeyboardModifiers modifiers = {}, quint32 scanCode = 0)
    {
        return generateImageKeys(panel).handle(QKeyEvent(QEvent::KeyPress, key, modifiers, scanCode, 0, 0));
    }
};

TEST_F(GenerateImageController, DigitsChooseAModelOnAnyLayoutButAreTextInThePrompt)
{
    constexpr quint32 placeOf3 = 12;
    EXPECT_TRUE(press(Qt::Key_QuoteDbl, {}, placeOf3));
    EXPECT_EQ(model.stage(), Stage::Compose);
    EXPECT_FALSE(press(Qt::Key_2));
    EXPECT_EQ(model.model().label, "OpenAI");
    EXPECT_TRUE(press(Qt::Key_2, Qt::ControlModifier));
    EXPECT_EQ(model.model().label, "Seedream");
}

TEST_F(GenerateImageController, TheResultsKeysBelongToThePromptFieldUntilThereIsOne)
{
    press(Qt::Key_Return);
    for (const int key : {Qt::Key_C, Qt::Key_E, Qt::Key_F})
        EXPECT_FALSE(press(key, Qt::ControlModifier));

    model.finishGenerating({.entry = {.savedPath = "/desk/fox.png"}, .image = plainImage({4, 4})});
    EXPECT_TRUE(press(Qt::Key_F, Qt::ControlModifier));
    EXPECT_EQ(desktop.workspace.revealed, QStringList{"/desk/fox.png"});
}

TEST_F(GenerateImageController, ARunningGenerationHoldsTheComposerUntilANewStart)
{
    server.answer("/v1/image-generate", CannedReply().stalled());
    press(Qt::Key_Return);
    model.setPrompt("a fox");
    panel.submit();
    server.awaitRequest("/v1/image-generate");
    QMimeData dragged;
    dragged.setData("image/png", "picture");

    EXPECT_TRUE(press(Qt::Key_Tab));
    EXPECT_TRUE(press(Qt::Key_H, Qt::ControlModifier));
    EXPECT_FALSE(press(Qt::Key_V, Qt::ControlModifier));
    EXPECT_FALSE(panel.sources().acceptsDrop(dragged));
    EXPECT_EQ(model.mode(), GenerateMode::Create);
    EXPECT_EQ(model.stage(), Stage::Compose);

    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(eventually([&] { return server.abandonedCount() == 1; }));
    EXPECT_EQ(model.prompt(), "");
    EXPECT_TRUE(panel.sources().acceptsDrop(dragged));
}

TEST_F(GenerateImageController, EscapeStepsBackToTheLauncher)
{
    const QSignalSpy launcherWanted(&AppRequests::shared(), &AppRequests::launcherWanted);
    panel.toggle(); // On a slow machine, making the window could outlast the launcher's flag.
    panel.toggle();
    LauncherReturn::arm();
    panel.toggle();
    press(Qt::Key_Return);
    press(Qt::Key_H, Qt::ControlModifier);

    for (const Stage stage : {Stage::Compose, Stage::Chooser}) {
        press(Qt::Key_Escape);
        EXPECT_EQ(model.stage(), stage);
    }
    EXPECT_TRUE(launcherWanted.isEmpty());
    press(Qt::Key_Escape);
    EXPECT_EQ(launcherWanted.size(), 1);
}

TEST_F(GenerateImageController, ASnipWithoutThePermissionAsksForItAndSaysSo)
{
    desktop.permissions.statuses.insert(Permission::ScreenRecording, Permissions::Status::Grantable);
    await(panel.sources().snip());

    EXPECT_EQ(desktop.permissions.requested, QList{Permission::ScreenRecording});
    EXPECT_TRUE(model.errorMessage().value_or("").startsWith("Snipping needs the Screen Recording permission"));
}

} // namespace
} // namespace orv
