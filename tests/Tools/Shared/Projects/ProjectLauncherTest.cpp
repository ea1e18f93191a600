#include "Tools/Shared/Projects/ProjectLauncher.h"

#include "Support/Testing.h"
#include "Tools/Shared/Projects/AgentScript.h"
#include "Tools/Shared/Projects/CommandTemplate.h"

#include <QProcess>

namespace orv {
namespace {

struct ProjectLaunch : testing::Test {
    const QDir home = QDir::home();
    const QString folder = home.filePath(R"sh(it's "é" $(touch ~/owned) `touch ~/owned` %arg %script \)sh");
    const QDir scripts{home.filePath("ZadoVozirAgent")};

    void SetUp() override
    {
        qputenv("SHELL", "/bin/bash");
        ASSERT_TRUE(home.mkpath(folder));
    }

    /// What a command writes to ~/seen, in whole lines.
    QString seen() const
    {
        const QString path = home.filePath("seen");
        EXPECT_TRUE(eventually([&] { return contentsOf(path).endsWith('\n'); }));
        const QString text = QString::fromUtf8(contentsOf(path)).trimmed();
        QFile::remove(path);
        return text;
    }
};

TEST_F(ProjectLaunch, PassesAHostileFolderNameIntactHoweverTheTemplateQuotesIt)
{
    const std::pair<const char*, QString> cases[] = {
        {"printf '%s\\n' %path", folder},
        {"printf '%s\\n' \"%path\"", folder},
        {"printf '%s\\n' '%arg'", folder},
        {"printf '%s\\n' \"%path/README.md\"", folder + "/README.md"},
        {"printf '%s\\n' \"--in=%path\"/'%arg'", "--in=" + folder + '/' + folder},
        {"sh -c \"cd %path && pwd\"", folder},
        {"sh -c 'cd %path && pwd'", folder},
        {": \\\" \"'\"; cd %path; pwd", folder},
    };
    for (const auto& [command, expected] : cases) {
        EXPECT_TRUE(await(ProjectLauncher::open(folder, command + QString(" > ~/seen"))));
        EXPECT_EQ(seen(), expected) << command;
    }
    EXPECT_FALSE(home.exists("owned"));
}

TEST_F(ProjectLaunch, StartsTheAgentInTheFolderWithThePathOfTheShellsStartUpFile)
{
    writeFile(home.filePath("tools/agent"), "#!/bin/sh\nprintf '%s\\n' \"$1 in $PWD\" > ~/seen\n");
    QFile::setPermissions(home.filePath("tools/agent"), QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray posixPath = "case $- in *i*) PATH=~/tools:$PATH; cd /;; esac";
    // A login file that sets a PATH of its own and leaves the start-up file unread, as some installers write one.
    const QByteArray ownPath = "PATH=/usr/bin:/bin";

    struct Case {
        const char* shell;
        std::vector<std::pair<QString, QByteArray>> files;
    };
    const Case cases[] = {
        {"/bin/bash", {{".bashrc", posixPath}}},
        {"/bin/bash", {{".bashrc", posixPath}, {".bash_profile", ownPath}}},
        {"/bin/bash", {{".bashrc", posixPath}, {".profile", ". ~/.bashrc"}}},
        {"/bin/zsh", {{".zshrc", posixPath}, {".zprofile", ownPath}}},
        {"/usr/bin/fish",
         {{".config/fish/config.fish", "if status is-interactive; set -gx PATH ~/tools $PATH; cd /; end"}}},
    };
    for (const auto& [shell, files] : cases) {
        if (!QFileInfo(shell).isExecutable()) {
            ADD_FAILURE() << shell << " is missing: scripts/setup installs it";
            continue;
        }
        for (const auto& [name, text] : files)
            writeFile(home.filePath(name), text);
        qputenv("SHELL", shell);

        const LaunchOutcome outcome = await(ProjectLauncher::open(folder, "%script", "agent 'two words' # a remark"));
        ASSERT_TRUE(outcome && outcome->agentStart) << shell;
        EXPECT_TRUE(await(outcome->agentStart->result())) << shell;
        EXPECT_EQ(seen(), "two words in " + folder) << shell << " with " << files.back().first.toStdString();

        // Each shell says in its own words that it has no such program.
        const LaunchOutcome missing = await(ProjectLauncher::open(folder, "%script", "no-such-agent --continue"));
        ASSERT_TRUE(missing && missing->agentStart) << shell;
        const Result<> started = await(missing->agentStart->result());
        ASSERT_FALSE(started) << shell;
        EXPECT_THAT(started.error().message.toStdString(), testing::HasSubstr("no-such-agent")) << shell;
        for (const auto& [name, text] : files)
            QFile::remove(home.filePath(name));
    }
    EXPECT_FALSE(home.exists("owned"));
}

TEST_F(ProjectLaunch, GivesTheAgentTheSessionsEnvironmentOverWhatTheLoginFilesMadeOfIt)
{
    writeFile(home.filePath("session-tools/agent"), "#!/bin/sh\necho \"$TERM $FROM_SESSION $PWD\" > ~/seen\n");
    QFile::setPermissions(home.filePath("session-tools/agent"), QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", home.filePath("session-tools").toUtf8() + ':' + qgetenv("PATH"));
    qputenv("FROM_SESSION", "it's the session's");
    qputenv("TERM", "the terminal Orv was started from");
    // Debian's /etc/profile sets a PATH of its own too.
    writeFile(home.filePath(".profile"), "PATH=/usr/bin:/bin; export FROM_SESSION=login");

    // The terminal sets its own TERM.
    const LaunchOutcome outcome = await(ProjectLauncher::open(folder, "TERM=xterm %script", "agent"));
    ASSERT_TRUE(outcome && outcome->agentStart);
    EXPECT_TRUE(await(outcome->agentStart->result()));
    EXPECT_EQ(seen(), "xterm it's the session's " + folder);
    EXPECT_THAT(scripts.entryList({"*.sh"}), testing::IsEmpty()) << "Once run, it keeps no copy of the environment";
}

TEST_F(ProjectLaunch, TellsOfAStartUpFileThatNeverComesToTheAgent)
{
    writeFile(home.filePath("tools/agent"), "#!/bin/sh\necho ran > ~/seen\n");
    QFile::setPermissions(home.filePath("tools/agent"), QFile::ReadOwner | QFile::ExeOwner);
    const std::pair<QByteArray, QString> cases[] = {
        {"case $- in *i*) PATH=~/tools:$PATH; exec sleep 10;; esac",
         "~/.bashrc starts sleep in place of bash, so the agent never started."},
        {"case $- in *i*) exit 3;; esac",
         "bash ended with status 3 before it started the agent: ~/.bashrc may end it."},
        {"case $- in *i*) exec bash --norc -c 'sleep 10; :';; esac",
         "bash did not come to the agent in time: ~/.bashrc may start another program in its place."},
    };
    for (const auto& [bashrc, expected] : cases) {
        writeFile(home.filePath(".bashrc"), bashrc);
        // As a terminal does, the command outlives a shell that ends.
        const LaunchOutcome outcome = await(ProjectLauncher::open(folder, "%script; true", "agent", 1min, 4s));
        ASSERT_TRUE(outcome && outcome->agentStart) << bashrc.data();
        const Result<> started = await(outcome->agentStart->result());
        EXPECT_EQ(started ? "" : started.error().message, expected);
    }

    // A terminal that ends with the status of the shell in it fails to open, for the same reason.
    writeFile(home.filePath(".bashrc"), "case $- in *i*) exit 3;; esac");
    const LaunchOutcome ended = await(ProjectLauncher::open(folder, "%script", "agent"));
    ASSERT_FALSE(ended);
    EXPECT_EQ(ended.error().message, "bash ended with status 3 before it started the agent: ~/.bashrc may end it.");
    EXPECT_FALSE(home.exists("seen"));
}

TEST_F(ProjectLaunch, FindsTheProgramThatAnAgentCommandStarts)
{
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"claude", "claude"},
        {"  claude --continue # last", "claude"},
        {"DEBUG=1 'my agent' --x", "'my agent'"},
        {"~/bin/codex;echo", "~/bin/codex"},
        {"\"$HOME/a b/agent\"|cat", "\"$HOME/a b/agent\""},
        {"$(which claude)", std::nullopt},
        {"(claude)", std::nullopt},
        {"'open", std::nullopt},
        {"-x", std::nullopt},
        {"FOO=1", std::nullopt},
    };
    for (const auto& [command, expected] : cases)
        EXPECT_EQ(programWordOf(command), expected) << command.toStdString();
}

TEST_F(ProjectLaunch, OpensWithoutTheAgentWhenItsScriptHasNoPrivatePlace)
{
    home.mkdir("elsewhere");
    QFile::link(home.filePath("elsewhere"), scripts.path());

    const LaunchOutcome outcome = await(ProjectLauncher::open(folder, "echo %script > ~/seen", "agent"));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->agentStart);
    EXPECT_EQ(seen(), "%script");
    EXPECT_TRUE(scripts.isEmpty());
}

TEST_F(ProjectLaunch, TellsOfAFailureThatComesWhileTheCommandMayStillBeOpening)
{
    const QString failsOnGo = "until [ -e ~/go ]; do sleep 0.05; done; "
                              "printf 'Gtk-WARNING: no theme\\n\\ncannot open display\\n\\n' >&2; exit 1";
    const QString go = home.filePath("go");

    const LaunchOutcome opening = await(ProjectLauncher::open(folder, failsOnGo, std::nullopt, 1h));
    ASSERT_TRUE(opening) << "It runs on, so it is taken as opened";
    writeFile(go, "");
    const Result<> failed = await(opening->failedLater.result());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "cannot open display");

    QFile::remove(go);
    const LaunchOutcome used = await(ProjectLauncher::open(folder, failsOnGo, std::nullopt, 10ms));
    ASSERT_TRUE(used);
    EXPECT_TRUE(eventually([&] { return used->failedLater.isResolved(); }));
    writeFile(go, "");
    EXPECT_TRUE(await(used->failedLater.result())) << "A terminal closed after use did not fail to open";

    const LaunchOutcome quick = await(ProjectLauncher::open(folder, "true"));
    ASSERT_TRUE(quick);
    EXPECT_TRUE(await(quick->failedLater.result()));
}

TEST_F(ProjectLaunch, KnowsWhichTemplatesCanStartAnAgent)
{
    EXPECT_EQ(scriptedTemplate(" konsole --workdir %path\t"), "konsole -e %script");
    EXPECT_EQ(scriptedTemplate("foot %script"), "foot %script");
    EXPECT_EQ(scriptedTemplate("konsole  --workdir %path"), std::nullopt);
    EXPECT_EQ(scriptedTemplate("code %path"), std::nullopt);
}

TEST_F(ProjectLaunch, KeepsScriptsPrivateAndClearsOldOnesWithoutFollowingLinks)
{
    writeFile(home.filePath("precious/file"), "keep");
    writeFile(scripts.filePath("recent.sh"), "");
    ASSERT_EQ(QProcess::execute("/bin/sh",
                                {"-c",
                                 "cd ~/ZadoVozirAgent && mkdir old && ln -s ~/precious old/ && ln -s ~/precious link "
                                 "&& touch -h -d '25 hours ago' old link ~/precious/file "
                                 "&& touch -d '25 hours ago' .old"}),
              0);

    const Result<AgentScript> script = writeAgentScript("/srv/it's é $(x)", "claude", {});
    ASSERT_TRUE(script);
    const QFileInfo written(script->path);
    EXPECT_THAT(written.fileName().toStdString(), testing::MatchesRegex("it_s_é___x_-[0-9A-F]{8}\\.sh"));
    EXPECT_THAT(scripts.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAre(written.fileName(), "recent.sh"));
    EXPECT_EQ(contentsOf(home.filePath("precious/file")), "keep");
    for (const QString& path : {script->path, scripts.path()})
        EXPECT_EQ(QFile::permissions(path).toInt() & 0x7077, 0x7000);
}

} // namespace
} // namespace orv
