#include "Screenshots/Scene.h"

#include "Support/Desktop/Editor.h"
#include "Support/Pictures.h"
#include "Support/StandInService.h"

namespace orv {
namespace {

QByteArray sunset()
{
    QImage image(480, 320, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 220);
    sky.setStops({{0, QColor(0x3b3f8f)}, {1, QColor(0xf59a62)}});
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xffe29a));
    painter.drawEllipse(QPoint(240, 210), 60, 60);
    painter.fillRect(0, 220, 480, 100, QColor(0x1d3557));
    painter.end();
    return encoded(image);
}

struct AssistantScene : Scene {
    StandInService server;

    AssistantScene() { app.environment.insert(server.settings()); }

    static CannedReply text(const QString& reply) { return CannedReply::json({{"text", reply}}); }

    /// Low on the screen, so that the pictures show Orv's windows and toasts alone.
    void moveActiveWindowOutOfTheWay()
    {
        const QString top = QString::number(qRound(640 * desktop.scale()));
        desktop.run({"xdotool", "getactivewindow", "windowmove", "0", top});
    }

    void ask(const QString& question, const QString& expected)
    {
        desktop.type(question);
        desktop.press("Return");
        app.find(expected);
    }
};

TEST_F(AssistantScene, AITextTransform)
{
    server.answerInTurn("/v1/text",
                        {text("Add a test for the parser's empty-input case,\nthen make it pass.").stalled(),
                         text("Test and fix empty input.")});
    app.seed("AITextTransform/settings.json", R"({"output":"replace"})");
    app.start();
    Editor editor(desktop, "pls test parser empty and fix");
    moveActiveWindowOutOfTheWay();

    desktop.press("ctrl+alt+backslash");
    app.find("Select some text first");
    capture("text-transform-no-selection");
    ASSERT_TRUE(app.doesNotSee("Select some text first"));
    desktop.press("ctrl+a ctrl+alt+backslash");
    desktop.waitForWindow("Transform selected text");
    capture("text-transform-modes", "Transform selected text");
    desktop.press("Up Return");
    desktop.waitForWindow("Custom transform");
    capture("text-transform-custom-empty", "Custom transform");
    desktop.type("Make it a clear task for a coding agent");
    capture("text-transform-custom", "Custom transform");
    desktop.press("ctrl+Return");
    server.awaitRequest("/v1/text");
    capture("text-transform-progress");
    server.release();
    app.find("Selection transformed");
    capture("text-transform-replaced");
}

TEST_F(AssistantScene, AskAI)
{
    server.answerInTurn("/v1/image-answers", {text("A sunset over a calm sea, drawn in flat colours.").stalled()});
    const QString answer =
        "Use a linear gradient from indigo to orange:\n\nbackground: linear-gradient(#3b3f8f, #f59a62);\n\n"
        "Put the sun in a pseudo-element with a 50% border radius, and let the sea cover its lower half.";
    server.answerInTurn(
        "/v1/answers",
        {text(answer), CannedReply::json({{"metric", "answers"}, {"plan", "free"}, {"limit", 20}}, 402),
         text(QString("A very long answer goes on, and on: <b>plainly</b>. ").repeated(20'000) + "\nThe end.")});
    app.start();
    desktop.press("ctrl+alt+k");
    desktop.waitForWindow("Ask AI");
    capture("ask-ai");

    desktop.setClipboard(sunset(), "image/png");
    desktop.press("ctrl+v ctrl+v");
    app.find("about your images");
    capture("ask-ai-attachments");
    ask("What is in these pictures?", "Thinking…");
    capture("ask-ai-pending");
    server.awaitRequest("/v1/image-answers");
    server.release();
    app.find("A sunset");
    ask("How would I draw that in CSS?", "Use a linear gradient");
    capture("ask-ai-answered");
    ask("And in SVG?", "You've used all");
    capture("ask-ai-failed");
    ask("", "A very long answer");
    capture("ask-ai-long-answer");
}

TEST_F(AssistantScene, ImageAsk)
{
    server.answerInTurn("/v1/image-answers",
                        {text("It fades from indigo at the top left to violet, with a teal glow at the bottom."),
                         {.status = 500, .body = "The model is busy"}});
    app.start();
    desktop.press("ctrl+alt+i");
    desktop.waitForWindow("Select a Region");
    desktop.drag(QPoint(60, 400) * desktop.scale(), QPoint(760, 860) * desktop.scale());
    desktop.waitForWindow("Image Ask");
    capture("image-ask");
    ask("Which colours are these?", "It fades");
    capture("image-ask-answered");
    ask("And the shapes?", "Request failed");
    capture("image-ask-failed");
}

TEST_F(AssistantScene, AskAIWithAllItsImages)
{
    app.start();
    desktop.press("ctrl+alt+k");
    desktop.waitForWindow("Ask AI");
    desktop.setClipboard(sunset(), "image/png");
    for (int image = 1; image <= 6; ++image) {
        desktop.press("ctrl+v");
        app.find(Named("Remove").nth(image - 1));
    }
    desktop.type("Which of these is the odd one out?");
    capture("ask-ai-six-images");
}

TEST_F(AssistantScene, AskAIsFileDialogWithoutAPortal)
{
    const QString folder = desktop.home("Screenshots of a long week");
    for (const int day : {1, 2, 3})
        writeFile(QString("%1/Screenshot from 2026-12-%2 10-08-03.png").arg(folder).arg(day + 27), sunset());
    app.start();
    desktop.press("ctrl+alt+k");
    desktop.waitForWindow("Ask AI");
    const QString title = "Choose image(s) to attach to your question";
    app.click(Named("Image").role("push button"));
    desktop.waitForWindow(title);
    desktop.type(QFileInfo(folder).fileName());
    desktop.press("Return");
    app.find(Named("Screenshot from 2026-12-28 10-08-03.png").in(title));
    capture("ask-ai-file-dialog", title);
}

TEST_F(AssistantScene, AskAIsFileDialogThroughThePortal)
{
    if (!QFile::exists("/usr/libexec/xdg-desktop-portal-gtk"))
        GTEST_SKIP() << "xdg-desktop-portal-gtk is not installed.";
    const QString portals = desktop.sandbox().path("portals/");
    writeFile(portals + "gtk.portal", contentsOf("/usr/share/xdg-desktop-portal/portals/gtk.portal"));
    desktop.environment.insert("XDG_DESKTOP_PORTAL_DIR", portals);
    desktop.startService("org.freedesktop.impl.portal.PermissionStore", {"/usr/libexec/xdg-permission-store"});
    desktop.startService("org.freedesktop.impl.portal.desktop.gtk", {"/usr/libexec/xdg-desktop-portal-gtk"});
    desktop.startService("org.freedesktop.portal.Desktop", {"/usr/libexec/xdg-desktop-portal"});
    writeFile(desktop.home("Screenshots/Screenshot from 2026-12-28 10-08-03.png"), sunset());
    app.start();
    desktop.press("ctrl+alt+k");
    desktop.waitForWindow("Ask AI");
    app.click(Named("Image").role("push button"));
    desktop.waitForWindow("Choose image(s) to attach to your question");
    captureScreen("ask-ai-file-dialog-portal");
}

TEST_F(AssistantScene, ImageToPromptAtLength)
{
    server.answer(
        "/ai-prompt",
        text(QString("A long, careful description of every detail of the picture, line after line. ").repeated(30))
            .stalled());
    app.start();
    desktop.setClipboard(QByteArray("not an image, though it claims to be"), "image/png");
    desktop.press("ctrl+alt+p");
    server.awaitRequest("/ai-prompt");
    capture("image-to-prompt-progress");
    server.release();
    desktop.waitForWindow("Image to Prompt");
    app.find("Copy Prompt");
    capture("image-to-prompt-long");
}

TEST_F(AssistantScene, AITextTransformToTheClipboard)
{
    server.answerInTurn("/v1/text", {text("A tidy sentence, rewritten.\nWith a second line."), {.status = 503}});
    app.start();
    Editor editor(desktop, "a untidy sentence");
    moveActiveWindowOutOfTheWay();
    desktop.press("ctrl+a ctrl+alt+backslash");
    desktop.waitForWindow("Transform selected text");
    desktop.press("Return");
    app.find("Result copied to clipboard");
    capture("text-transform-copied");
    desktop.press("ctrl+a ctrl+alt+backslash");
    desktop.waitForWindow("Transform selected text");
    desktop.press("Return");
    app.find("AI Text Transform failed");
    capture("text-transform-failed");
}

TEST_F(AssistantScene, ImageToPrompt)
{
    server.answer(
        "/ai-prompt",
        text("A minimalist flat illustration of a sunset at sea. A pale yellow sun sinks halfway below a straight "
             "horizon, "
             "under a sky that fades from deep indigo to warm orange. The water is a single band of navy blue, without "
             "waves or reflections.\n\nVector style, no texture, centred composition, 3:2."));
    app.seed("Promptify/settings.json", R"({"style":"ask"})");
    app.start();
    desktop.setClipboard(sunset(), "image/png");
    desktop.press("ctrl+alt+p");
    desktop.waitForWindow("Choose a prompt style");
    capture("image-to-prompt-styles");
    desktop.press("Up Return");
    desktop.waitForWindow("Image to Prompt");
    app.find("Copy Prompt");
    capture("image-to-prompt-result");
}

TEST_F(AssistantScene, AssistantSettings)
{
    server.answer("/v1/text", text("I have three cats."));
    server.answer("/v1/answers", text("pong"));
    app.seed("AITextTransform/settings.json", R"({"output":"replace"})");
    app.seed("Promptify/settings.json", R"({"style":"ask","source":"liveSelection"})");
    app.start();
    desktop.press("ctrl+alt+t");
    desktop.waitForWindow("Settings");

    const std::tuple<QString, QString, QString> pages[] = {
        {"AI Text Transform", "→ I have three cats.", "text-transform-settings"},
        {"Ask AI", "✓ Connected", "ask-ai-settings"},
        {"Image to Prompt", "Processing failed (HTTP 404)", "image-to-prompt-settings"},
    };
    for (const auto& [tool, outcome, picture] : pages) {
        app.click(tool);
        app.click("Test Connection");
        app.find(outcome);
        capture(picture);
    }
    app.click("Image Ask");
    capture("image-ask-settings");
}

} // namespace
} // namespace orv
