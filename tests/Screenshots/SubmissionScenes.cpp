#include "Screenshots/Scene.h"
#include "Support/StandInService.h"

namespace orv {
namespace {

TEST_F(Scene, Feedback)
{
    StandInService server;
    server.answerInTurn("/v1/feedback", {{.status = 503, .body = "Back in a minute."}, CannedReply().stalled()});
    app.environment.insert(server.settings());
    app.start();

    desktop.press("ctrl+alt+b");
    desktop.waitForWindow("Feedback");
    capture("feedback");

    desktop.press("Tab");
    desktop.type("The launcher is lovely.\nCould its tiles be a little larger on a wide screen?");
    for (const QPoint corner : {QPoint(40, 40), QPoint(1000, 600)}) {
        desktop.press("ctrl+s");
        desktop.waitForWindow("Select a Region");
        desktop.drag(corner, corner + QPoint(400, 260));
        desktop.waitForWindow("Feedback");
    }
    capture("feedback-draft");

    desktop.press("ctrl+Return");
    app.find("to retry");
    capture("feedback-failed");
    desktop.press("ctrl+Return");
    server.awaitRequest("/v1/feedback", 1);
    capture("feedback-sending");
    server.release();
    app.find("Thanks");
    capture("feedback-sent");
}

TEST_F(Scene, SuggestATool)
{
    app.start();
    desktop.press("ctrl+alt+f");
    desktop.waitForWindow("Suggest a Tool");
    capture("suggest-a-tool");

    desktop.press("ctrl+alt+t");
    desktop.waitForWindow("Settings");
    app.click("Suggest a Tool");
    capture("suggest-a-tool-settings");
    app.click(Named("Feedback").exactly());
    capture("feedback-settings");
}

} // namespace
} // namespace orv
