#include "Support/AgentLogs.h"
#include "Support/EndToEnd.h"

namespace orv {
namespace {

struct OpenProject : EndToEndTest {
    const QString folder = desktop.home("it's é $(x)");

    OpenProject()
    {
        QDir().mkpath(folder);
        AgentLogs(desktop.home()).claude({.id = "last", .cwd = folder});
        // A login shell sets a PATH of its own.
        writeFile(desktop.home(".profile"), "PATH=" + desktop.environment.value("PATH").toUtf8());
    }

    void open()
    {
        desktop.press("ctrl+alt+o");
        desktop.waitForWindow("Open Project");
        app.find("~/it's é $(x)");
    }

    /// Orv started with Open Project's `settings`, opening the folder in an xterm titled "Project".
    void openInTerminal(const QByteArray& settings)
    {
        desktop.installCommand("x-terminal-emulator", R"(exec xterm -T Project -xrm '*allowTitleOps: false' "$@")");
        app.seed("open-project.json", settings);
        app.start();
        open();
        desktop.press("Return");
    }

    bool comesToHold(const QString& name, const QString& text)
    {
        return eventually([&] { return contentsOf(desktop.home(name)) == text.toUtf8(); }, patience);
    }
};

TEST_F(OpenProject, StartsTheAgentInATerminalThatOutlivesOrv)
{
    desktop.installCommand("claude", R"(echo "$* in $PWD with ${ORV_SERVICE_TOKEN:-no token}" > ~/agent; read -r _)");
    app.environment.insert("ORV_SERVICE_TOKEN", "secret");
    openInTerminal(
        R"({"command":"cd %path && x-terminal-emulator","copyResume":true,"autoRunAgent":true,"agentYolo":true})");
    EXPECT_TRUE(app.sees("Opened it's é $(x) · resume command copied · claude starting"));
    EXPECT_TRUE(comesToHold("agent", "--dangerously-skip-permissions in " + folder + " with no token\n"));
    EXPECT_TRUE(desktop.clipboard().endsWith(" && claude --resume last"));

    app.quit();
    desktop.waitForWindow("Project");
    desktop.press("Return");
    desktop.type("pwd > ~/shell; exit");
    desktop.press("Return");
    EXPECT_TRUE(comesToHold("shell", folder + '\n'));
    desktop.waitForWindowToClose("Project");
}

TEST_F(OpenProject, StartsAnAgentThatOnlyBashrcPutsOnThePath)
{
    writeFile(desktop.home("agents/claude"), "#!/bin/sh\necho \"$* in $PWD\" > ~/agent; read -r _\n");
    QFile::setPermissions(desktop.home("agents/claude"), QFile::ReadOwner | QFile::ExeOwner);
    writeFile(desktop.home(".bashrc"), "case $- in *i*) PATH=~/agents:$PATH;; esac");
    // As some installers leave one: it never reads .bashrc.
    writeFile(desktop.home(".bash_profile"), "PATH=" + desktop.environment.value("PATH").toUtf8());
    app.environment.insert("SHELL", "/bin/bash");
    openInTerminal(
        R"({"command":"cd %path && x-terminal-emulator","copyResume":false,"autoRunAgent":true,"agentYolo":true})");
    EXPECT_TRUE(app.sees("Opened it's é $(x) · claude starting"));
    EXPECT_TRUE(comesToHold("agent", "--dangerously-skip-permissions in " + folder + '\n'));
}

TEST_F(OpenProject, SaysStartingOnlyOnceTheAgentStartedInTheUsersBash)
{
    // Debian's /etc/profile puts a PATH of its own in the place of the session's.
    QFile::remove(desktop.home(".profile"));
    app.environment.insert("SHELL", "/bin/bash");
    app.seed("open-project.json",
             R"({"command":"xterm -T Project -xrm '*allowTitleOps: false' -e %script",)"
             R"("copyResume":false,"autoRunAgent":true})");
    app.start();
    const auto launch = [this] {
        open();
        desktop.press("Return");
    };

    desktop.installCommand("claude", R"(echo "$* in $PWD" > ~/agent; read -r _)");
    launch();
    EXPECT_TRUE(app.sees("Opened it's é $(x) · claude starting"));
    EXPECT_TRUE(comesToHold("agent", " in " + folder + '\n'));

    writeFile(desktop.home(".bashrc"), "case $- in *i*) exec zsh;; esac");
    launch();
    EXPECT_TRUE(app.sees("Opened it's é $(x) · claude didn’t start"));
    EXPECT_TRUE(app.sees("~/.bashrc starts zsh in place of bash, so the agent never started."));

    QFile::remove(desktop.home(".bashrc"));
    QFile::remove(desktop.sandbox().path("bin/claude"));
    launch();
    EXPECT_TRUE(app.sees("Opened it's é $(x) · claude didn’t start"));
    EXPECT_TRUE(app.sees("bash: type: claude: not found"));
}

TEST_F(OpenProject, ReportsACommandThatFailsAfterItWasTakenAsOpened)
{
    app.seed("open-project.json",
             R"({"command":"until [ -e ~/go ]; do sleep 0.1; done; )"
             R"(echo 'warning: no theme' >&2; echo 'cannot open display' >&2; exit 1","copyResume":true})");
    app.start();

    open();
    desktop.press("Return");
    EXPECT_TRUE(app.sees("Opened it's é $(x) · resume command copied"));
    writeFile(desktop.home("go"), "");
    EXPECT_TRUE(app.sees("Couldn’t open it's é $(x)"));
    EXPECT_TRUE(app.sees(Named("cannot open display").exactly()));
    EXPECT_TRUE(desktop.clipboard().endsWith(" && claude --resume last"));
}

TEST_F(OpenProject, AsksForTheCommandAndReportsItsFailure)
{
    desktop.installCommand("xdg-open", R"(printf %s "$1" > ~/opened)");
    app.seed("open-project.json",
             R"({"command":"printf 'no %s' licence >&2; false","copyResume":false,"askForCommand":true})");
    app.start();

    open();
    desktop.type("IT'S");
    desktop.press("Return z Up");
    EXPECT_TRUE(app.sees("Open it's é $(x) with…"));
    EXPECT_TRUE(app.sees("xdg-open %path", [](const SeenElement& row) { return row.viewport.contains(row.area); }));
    desktop.press("Escape");
    EXPECT_TRUE(app.sees(Named("IT'S").exactly()));
    desktop.press("Return Up Return");
    EXPECT_TRUE(comesToHold("opened", folder));

    open();
    app.click("~/it's é $(x)");
    app.click("Your command");
    EXPECT_TRUE(app.sees("Couldn’t open it's é $(x)"));
    EXPECT_TRUE(app.sees("no licence"));
}

TEST_F(OpenProject, LeadsToItsSettingsWhichOfferAgentsOnlyForTerminals)
{
    app.start();
    open();
    app.click("Opens with");
    app.click("Start a coding agent in the opened terminal");
    app.click("YOLO — skip all permission prompts");
    EXPECT_TRUE(app.sees("Appends `--dangerously-skip-permissions`"));

    app.fill(Named("Command").role("text").exactly(), "code %path");
    EXPECT_TRUE(app.sees("Only available when opening a terminal"));
    EXPECT_TRUE(app.doesNotSee("Agent command"));

    app.click("Presets");
    app.find("Presets"); // Its answer shows that the menu has opened.
    desktop.press("Down Down Down Return");
    EXPECT_TRUE(app.sees("Agent command"));
    app.quit();
    EXPECT_EQ(app.stored("open-project.json")["command"].toString(), "konsole --workdir %path");
    EXPECT_TRUE(app.stored("open-project.json")["agentYolo"].toBool());
}

} // namespace
} // namespace orv
