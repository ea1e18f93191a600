#include "Tools/Uplink/UplinkTool.h"

#include "Core/Framework/AppRequests.h"
#include "Core/Panels/RegionSelectionController.h"
#include "Core/Panels/ToastController.h"
#include "Support/ServiceFixture.h"
#include "Tools/Uplink/UplinkSettings.h"

#include <QSignalSpy>

namespace orv {
namespace {

struct Uplink : ServiceFixture {
    UplinkTool tool;

    static ToastContent toast() { return ToastController::shared().current().value_or(ToastContent()); }
    static bool toastComes(const QString& title)
    {
        return eventually([&] { return toast().title == title; });
    }
};

TEST_F(Uplink, ANewerUploadSilencesTheOneBefore)
{
    server.answerInTurn(
        "/v1/images", {CannedReply{.body = "http://first"}.stalled(), CannedReply{.body = "http://second"}.stalled()});
    desktop.clipboard.content = {{"image/png", QByteArray(2047, 'x')}};
    tool.summon();
    server.awaitRequest("/v1/images");
    EXPECT_EQ(toast().title, "Uploading image… (1 KB)");

    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    desktop.clipboard.content = {{"image/png", *encodedAsPNG(pixel)}};
    tool.summon();
    server.awaitRequest("/v1/images", 1);
    ASSERT_TRUE(eventually([&] { return server.abandonedCount() == 1; }));
    EXPECT_EQ(toast().title, "Uploading image… (0 KB)");

    server.release();
    ASSERT_TRUE(toastComes("Link copied to clipboard"));
    EXPECT_EQ(desktop.clipboard.changes, 1);
    EXPECT_FALSE(toast().thumbnail.isNull());

    desktop.clipboard.writeText("something else");
    toast().onTap();
    EXPECT_EQ(desktop.clipboard.text(), "http://second");
}

TEST_F(Uplink, SaysWhyThereIsNoImage)
{
    desktop.clipboard.writeText("words");
    tool.summon();
    ASSERT_TRUE(toastComes("No image on the clipboard"));
    EXPECT_EQ(toast().detail, "Copy an image first, then press Ctrl+Alt+U");

    const QSignalSpy permissionsWindow(&AppRequests::shared(), &AppRequests::permissionsWanted);
    UplinkSettings::shared().set(&UplinkChoices::source, ImageSource::LiveSelection);
    desktop.permissions.statuses[Permission::ScreenRecording] = Permissions::Status::Grantable;
    tool.summon();
    ASSERT_TRUE(toastComes("Screen Recording permission needed"));
    EXPECT_EQ(desktop.permissions.requested.size(), 1);
    EXPECT_EQ(permissionsWindow.size(), 1);
    EXPECT_FALSE(RegionSelectionController::shared().isSelecting());
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
} // namespace orv
