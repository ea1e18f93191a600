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
        ASSERT_TRUE(outcome) << shell;
        EXPECT_TRUE(outcome->agentRan);
        EXPECT_EQ(seen(), "two words in " + folder) << shell << " with " << files.back().first.toStdString();
        for (const auto& [name, text] : files)
            QFile::remove(home.filePath(name));
    }
    EXPECT_FALSE(home.exists("owned"));
}

TEST_F(ProjectLaunch, OpensWithoutTheAgentWhenItsScriptHasNoPrivatePlace)
{
    home.mkdir("elsewhere");
    QFile::link(home.filePath("elsewhere"), scripts.path());

    const LaunchOutcome outcome = await(ProjectLauncher::open(folder, "echo %script > ~/seen", "agent"));
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->agentRan);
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

    const Result<QString> script = writeAgentScript("/srv/it's é $(x)", "claude");
    ASSERT_TRUE(script);
    const QFileInfo written(*script);
    EXPECT_THAT(written.fileName().toStdString(), testing::MatchesRegex("it_s_é___x_-[0-9A-F]{8}\\.sh"));
    EXPECT_THAT(scripts.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAre(written.fileName(), "recent.sh"));
    EXPECT_EQ(contentsOf(home.filePath("precious/file")), "keep");
    for (const QString& path : {*script, scripts.path()})
        EXPECT_EQ(QFile::permissions(path).toInt() & 0x7077, 0x7000);
}

} // namespace
} // namespace orv
