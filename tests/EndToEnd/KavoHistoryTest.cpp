#include "Support/AgentLogs.h"
#include "Support/EndToEnd.h"

namespace orv {
namespace {

struct KavoHistory : EndToEndTest {
    AgentLogs logs{desktop.home()};

    void open(const QString& awaitedText)
    {
        desktop.press("ctrl+alt+s");
        desktop.waitForWindow("Kavo History");
        app.find(awaitedText);
    }
};

TEST_F(KavoHistory, ResumesInExactlyTheFolderOfTheLog)
{
    const QString folder = desktop.home("it's é $(x)");
    QDir().mkpath(folder);
    logs.claude({.id = "0a1b-2c3d", .title = "Fix the login bug", .cwd = folder});
    ASSERT_TRUE(QFile::resize(logs.codex({.id = "huge", .title = "A very long talk"}), 5'000'000'000));
    logs.write(".claude/projects/project/binary.jsonl", QByteArray(4096, '\xFF'));
    desktop.installCommand("claude", R"(printf '%s\n' "$PWD" "$@" > ~/resumed)");
    desktop.installCommand("x", "touch ~/owned");
    Terminal terminal(desktop, "exec bash --norc");
    app.start();

    open("A very long talk");
    desktop.type("LOGIN");
    desktop.press("ctrl+Return");

    const QByteArray expected = folder.toUtf8() + "\n--resume\n0a1b-2c3d\n";
    EXPECT_TRUE(eventually([&] { return contentsOf(desktop.home("resumed")) == expected; }, patience));
    EXPECT_FALSE(QFile::exists(desktop.home("owned")));
}

TEST_F(KavoHistory, TypesOrCopiesTheCommandWithoutRunningIt)
{
    const QDateTime now = QDateTime::currentDateTime();
    logs.claude({.id = "new", .title = "Newer talk", .modified = now});
    logs.codex({.id = "old", .title = "Older talk", .cwd = "/srv/app", .modified = now.addSecs(-60)});
    Terminal terminal(desktop);
    app.start();

    open("Older talk");
    desktop.press("Return");
    EXPECT_TRUE(terminal.receives("claude --resume new"));

    open("Older talk");
    app.click("Older talk");
    EXPECT_TRUE(terminal.receives("claude --resume newcd '/srv/app' && codex resume old"));

    open("Older talk");
    desktop.press("Up ctrl+c");
    EXPECT_TRUE(desktop.clipboardHolds("cd '/srv/app' && codex resume old"));
    EXPECT_TRUE(app.sees("Resume command copied"));
}

TEST_F(KavoHistory, ListsOnlyTheAgentsThatAreSwitchedOn)
{
    logs.codex({.id = "one", .title = "A Codex talk"});
    app.start();
    open("A Codex talk");
    desktop.press("Escape ctrl+alt+comma");
    app.click(Named("Tools").role("push button").exactly());
    app.click("Kavo History");
    app.click(Named("Codex").exactly());
    EXPECT_TRUE(eventually([&] { return app.stored("KavoHistory/settings.json")["includeCodex"] == false; }));

    open("No recent Claude Code or Codex sessions found");
    desktop.press("Return ctrl+c z");
    EXPECT_TRUE(app.sees("No matching sessions"));
}

} // namespace
} // namespace orv
