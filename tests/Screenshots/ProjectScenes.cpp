#include "Screenshots/Scene.h"

#include "Support/AgentLogs.h"

namespace orv {
namespace {

/// A home folder in which both agents have been at work.
struct ProjectScene : Scene {
    void seedSessions()
    {
        const struct {
            int minutesAgo;
            bool isCodex;
            const char* title;
            const char* branch;
            const char* marker;
        } samples[] = {
            {4, false, "Fix the redirect loop after signing in", "fix/login-redirect", "storefront/package.json"},
            {26, true, "Stream the export so that large reports fit in memory", "main", "ledger/Cargo.toml"},
            {41, false, "Add keyboard navigation to the product grid", "", "storefront/tsconfig.json"},
            {1500, false,
             "Why does the nightly import skip the rows whose dates have no time zone, and why only since the last "
             "upgrade of the parser?",
             "investigate/nightly-import", "forecast/pyproject.toml"},
            {4500, true, "Retry webhooks with a back-off", "webhooks", "gateway/go.mod"},
            {6000, false, "Write the release notes", "main", "handbook/AGENTS.md"},
            {15000, false, "Profile the frame loop", "perf",
             "clients/an-agency-with-a-long-name/prototypes/second-round/experiments/renderer/CMakeLists.txt"},
            {60000, true, "Move the jobs to a queue", "main", "mailroom/Gemfile"},
        };
        const AgentLogs logs(desktop.home());
        for (const auto& [minutesAgo, isCodex, title, branch, marker] : samples) {
            const QFileInfo file(desktop.home(QString("Workspace/") + marker));
            writeFile(file.filePath(), "");
            const AgentLogs::Session session{QString("5f0c2a9e-7b1d-4c63-9a58-%1").arg(minutesAgo, 12, 16, QChar('0')),
                                             title, file.path(), branch,
                                             QDateTime::currentDateTime().addSecs(-60 * minutesAgo)};
            isCodex ? logs.codex(session) : logs.claude(session);
        }
        writeFile(desktop.home("Workspace/ledger/AGENTS.md"), "");
    }

    void open(const QString& hotKey, const QString& title, const QString& awaitedText)
    {
        desktop.press(hotKey);
        desktop.waitForWindow(title);
        app.find(awaitedText);
    }

    void openPage(const QString& tool)
    {
        desktop.press("ctrl+alt+comma");
        app.click(Named("Tools").role("push button").exactly());
        app.click(Named(tool).exactly());
    }
};

TEST_F(ProjectScene, KavoHistory)
{
    app.start();
    open("ctrl+alt+s", "Kavo History", "No recent");
    capture("kavo-history-empty");
    desktop.press("Escape");
    desktop.waitForWindowToClose("Kavo History");

    seedSessions();
    open("ctrl+alt+s", "Kavo History", "storefront");
    capture("kavo-history");
    desktop.press("ctrl+c");
    app.find("Resume command copied");
    capture("kavo-history-copied");

    app.restart();
    openPage("Kavo History");
    capture("kavo-history-settings");
}

TEST_F(ProjectScene, OpenProject)
{
    seedSessions();
    app.seed("open-project.json", R"({"command":"true %path","copyResume":true,"askForCommand":true})");
    app.start();
    open("ctrl+alt+o", "Open Project", "storefront");
    desktop.press("Return");
    capture("open-project-chooser");
    desktop.press("Return");
    app.find("Opened storefront");
    capture("open-project-opened");

    app.quit();
    app.seed("open-project.json", R"({"command":"no-such-editor %path","copyResume":false})");
    app.start();
    open("ctrl+alt+o", "Open Project", "storefront");
    app.click("Opens with");
    app.find("Only available");
    capture("open-project-settings-editor");
    app.restart();
    open("ctrl+alt+o", "Open Project", "storefront");
    desktop.press("Return");
    app.find("Couldn’t open");
    capture("open-project-failed");

    // A terminal that fails after it was taken as opened, warning of something else first.
    app.quit();
    app.seed("open-project.json",
             R"({"command":"until [ -e ~/go ]; do sleep 0.05; done; )"
             R"(echo 'Gtk-WARNING **: cannot load the theme' >&2; )"
             R"(echo 'cannot open display: :9' >&2; exit 1","copyResume":false})");
    app.start();
    open("ctrl+alt+o", "Open Project", "storefront");
    desktop.press("Return");
    app.find("Opened storefront");
    writeFile(desktop.home("go"), "");
    app.find("cannot open display: :9");
    capture("open-project-failed-later");
}

TEST_F(ProjectScene, OpenProjectWithAnAgent)
{
    seedSessions();
    app.start();
    open("ctrl+alt+o", "Open Project", "storefront");
    capture("open-project");
    app.click("Opens with");
    capture("open-project-settings");
    app.click("Start a coding agent");
    app.click("YOLO — skip");
    capture("open-project-settings-agent");
    app.restart();
    open("ctrl+alt+o", "Open Project", "storefront");
    desktop.press("Up");
    capture("open-project-agent");

    // Run where the palette's window is: the script stands in for the terminal.
    app.quit();
    app.environment.insert("SHELL", "/bin/bash");
    app.seed("open-project.json", R"({"command":"%script","copyResume":false,"autoRunAgent":true})");
    desktop.installCommand("claude", "true");
    writeFile(desktop.home(".bashrc"), "until [ -e ~/go ]; do sleep 0.05; done");
    app.start();
    open("ctrl+alt+o", "Open Project", "storefront");
    desktop.press("Return");
    app.find("Starting claude in storefront…");
    capture("open-project-agent-starting");
    writeFile(desktop.home("go"), "");
    app.find("Opened storefront · claude starting");
    capture("open-project-agent-started");

    QFile::remove(desktop.sandbox().path("bin/claude"));
    open("ctrl+alt+o", "Open Project", "storefront");
    desktop.press("Return");
    app.find("Opened storefront · claude didn’t start");
    capture("open-project-agent-missing");

    writeFile(desktop.home(".bashrc"), "case $- in *i*) exit 1;; esac");
    open("ctrl+alt+o", "Open Project", "storefront");
    desktop.press("Return");
    app.find("bash ended with status 1");
    capture("open-project-agent-shell-ended");
}

TEST_F(ProjectScene, InjectMD)
{
    seedSessions();
    app.start();
    open("ctrl+alt+a", "Inject MD", "Which file");
    capture("inject-md-files");
    desktop.press("Return");
    app.find("storefront");
    capture("inject-md");
    desktop.type("zz");
    capture("inject-md-no-match");
    desktop.press("BackSpace BackSpace Down Return");
    desktop.waitForWindow("AGENTS.md already exists");
    capture("inject-md-overwrite");
    desktop.press("Return");
    app.find("injected into");
    capture("inject-md-injected");

    app.restart();
    openPage("Inject MD");
    capture("inject-md-settings");
    app.hover("Reset to default");
    capture("inject-md-settings-template");
}

} // namespace
} // namespace orv
