#include "Support/AgentLogs.h"
#include "Support/EndToEnd.h"

namespace orv {
namespace {

struct InjectMD : EndToEndTest {
    InjectMD()
    {
        QDir().mkpath(desktop.home("app"));
        AgentLogs(desktop.home()).claude({.id = "last", .cwd = desktop.home("app")});
    }

    void seedOneDocument(const QString& fileName, const QString& text)
    {
        const QJsonObject document{
            {"id", "0A1B2C3D-0000-4000-8000-00000000ABCD"}, {"fileName", fileName}, {"template", text}};
        app.seed("inject-md.json", QJsonDocument(QJsonObject{{"documents", QJsonArray{document}}}).toJson());
    }

    void open(const QString& awaitedText)
    {
        desktop.press("ctrl+alt+a");
        desktop.waitForWindow("Inject MD");
        app.find(awaitedText);
    }
};

TEST_F(InjectMD, WritesTheExactBytesAndAsksBeforeOverwriting)
{
    const QByteArray text = "# é %path $HOME\r\n\n👨‍👩‍👧\t";
    const QString file = desktop.home("app/NOTES.md");
    seedOneDocument("NOTES.md", text);
    app.start();

    open("~/app");
    desktop.press("Return");
    EXPECT_TRUE(app.sees("NOTES.md injected into app"));
    EXPECT_EQ(contentsOf(file), text);

    writeFile(file, "my own, much longer notes about this project");
    open("has NOTES.md");
    desktop.press("Return");
    desktop.waitForWindow("NOTES.md already exists");
    EXPECT_TRUE(app.sees("Overwrite the existing file in ~/app?"));
    desktop.press("Escape");
    desktop.waitForWindowToClose("NOTES.md already exists");

    open("has NOTES.md");
    app.click("~/app");
    desktop.waitForWindow("NOTES.md already exists");
    EXPECT_EQ(contentsOf(file), "my own, much longer notes about this project");
    app.click(Named("Overwrite").exactly());
    EXPECT_TRUE(eventually([&] { return contentsOf(file) == text; }, patience));
}

TEST_F(InjectMD, AsksWhichFileAndTakesAnyFolder)
{
    QDir().mkpath(desktop.home("elsewhere"));
    app.start();

    open("Which file do you want to inject?");
    desktop.press("Down z Return");
    EXPECT_TRUE(app.sees("writes CLAUDE.md into the project"));
    desktop.press("Escape Down Down Return");
    EXPECT_TRUE(app.sees("writes SOUL.md into the project"));
    app.find("~/app");
    desktop.press("Up Return");

    desktop.waitForWindow("Choose a folder to inject a Markdown file into");
    desktop.type("elsewhere");
    desktop.press("Return");
    EXPECT_TRUE(app.sees("SOUL.md injected into elsewhere"));
    EXPECT_TRUE(contentsOf(desktop.home("elsewhere/SOUL.md")).startsWith("# SOUL.md\n"));

    open("Which file do you want to inject?");
    desktop.press("Return");
    EXPECT_TRUE(app.sees("writes AGENTS.md into the project"));
}

TEST_F(InjectMD, RefusesANameThatLeavesTheFolderWithoutAsking)
{
    seedOneDocument("../.profile", "owned");
    writeFile(desktop.home(".profile"), "mine");
    app.start();

    open("~/app");
    desktop.press("Return");
    EXPECT_TRUE(app.sees("Couldn’t write ../.profile"));
    EXPECT_EQ(contentsOf(desktop.home(".profile")), "mine");
}

TEST_F(InjectMD, EditsTheDocumentsOnItsPage)
{
    seedOneDocument("NOTES.md", "notes");
    app.start();
    desktop.press("ctrl+alt+comma");
    app.click(Named("Tools").role("push button").exactly());
    app.click("Inject MD");

    const Named editor = Named("Template").role("text").exactly();
    app.click("Add File");
    EXPECT_TRUE(app.seesValue(editor, "# NEW.md\n\n"));
    EXPECT_TRUE(app.doesNotSee("Reset to default"));
    app.fill(Named("File name").nth(1), "SOUL.md");
    app.click("Reset to default");
    EXPECT_TRUE(app.sees("Who this agent is"));

    app.click("Edit this file's template");
    app.fill(editor, "edited");
    app.click(Named("Make this the default file").nth(1));
    EXPECT_TRUE(app.sees("Template — NOTES.md"));
    EXPECT_TRUE(eventually([&] { return contentsOf(app.data("inject-md.json")).contains("\"edited\""); }));

    app.click("Remove from the list");
    EXPECT_TRUE(app.sees("Template — SOUL.md"));
    EXPECT_TRUE(app.sees("Remove from the list", std::not_fn(&SeenElement::isEnabled)));
}

} // namespace
} // namespace orv
