#include "Tools/Shared/Projects/ProjectFolder.h"

#include "Support/AgentLogs.h"
#include "Support/Testing.h"
#include "UI/Symbols.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace orv {
namespace {

TEST(ProjectFolders, GatherTheSessionsOfFoldersThatStillExist)
{
    const QTemporaryDir home;
    const QString app = home.filePath("app");
    const QString site = home.filePath("site");
    writeFile(app + "/go.mod", "");
    writeFile(site + "/notes", "");

    const AgentLogs logs(home.path());
    const QDateTime noon(QDate(2026, 1, 31), QTime(12, 0));
    logs.claude({.id = "first", .cwd = app, .modified = noon});
    logs.claude({.id = "tie", .cwd = app, .modified = noon.addSecs(5)});
    logs.codex({.id = "newest", .cwd = app, .modified = noon.addSecs(5)});
    logs.claude({.id = "site", .cwd = site, .modified = noon.addSecs(1)});
    int count = 0;
    for (const QString& unusable : {QString(), QString("."), home.filePath("gone"), site + "/notes"})
        logs.claude({.id = QString::number(++count), .cwd = unusable});

    const QList<ProjectFolder> folders = ProjectFolders::recent({home.path()});
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0].path, app);
    EXPECT_EQ(folders[0].lastActivity, noon.addSecs(5));
    EXPECT_EQ(folders[0].sessionCount, 3);
    EXPECT_EQ(folders[0].agents, (std::set{SessionAgent::Claude, SessionAgent::Codex}));
    EXPECT_EQ(folders[0].kind, ProjectKind::Go);
    EXPECT_EQ(folders[0].resumeCommand, "cd '" + app + "' && codex resume newest");
    EXPECT_EQ(folders[1].path, site);
}

TEST(ProjectFolders, ResumeTheNewestSessionOfTheSameMillisecond)
{
    const QTemporaryDir home;
    const QString app = home.filePath("app");
    QDir().mkpath(app);
    const AgentLogs logs(home.path());
    const std::pair<QString, long> sessions[] = {{"older", 100'000}, {"newer", 900'000}, {"oldest", 0}};
    for (const auto& [id, nanoseconds] : sessions) {
        const QString log = logs.claude({.id = id, .cwd = app});
        const timespec written[] = {{.tv_sec = 1'800'000'000, .tv_nsec = nanoseconds},
                                    {.tv_sec = 1'800'000'000, .tv_nsec = nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(log).constData(), written, 0), 0);
    }

    const QList<ProjectFolder> folders = ProjectFolders::recent({home.path()});
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(folders[0].resumeCommand, "cd '" + app + "' && claude --resume newer");
    EXPECT_EQ(folders[0].sessionCount, 3);
}

TEST(ProjectKinds, FollowTheFirstMatchingMarkerAndHaveABadge)
{
    using enum ProjectKind;
    const std::pair<QStringList, ProjectKind> cases[] = {
        {{"package.json", "App.xcodeproj/file"}, Swift},
        {{"package.json", "Cargo.toml"}, Rust},
        {{"go.mod", "setup.py"}, Go},
        {{"Pipfile", "mix.exs"}, Python},
        {{"mix.exs", "Gemfile"}, Elixir},
        {{".gemspec"}, Ruby},
        {{"composer.json", "package.json"}, Php},
        {{"build.gradle", "Main.kt"}, Kotlin},
        {{"build.gradle.kts"}, Kotlin},
        {{"pom.xml"}, Java},
        {{"App.sln", "package.json"}, Dotnet},
        {{"package.json", "tsconfig.json"}, TypeScript},
        {{"package.json", "main.cc"}, JavaScript},
        {{"main.cc", "Dockerfile"}, Cpp},
        {{"Dockerfile", "index.html"}, Docker},
        {{"index.html"}, Web},
        {{"Main.kt", "tsconfig.json", "dockerfile", "sub/package.json"}, Folder},
    };
    for (const auto& [names, kind] : cases) {
        const QTemporaryDir folder;
        for (const QString& name : names)
            writeFile(folder.filePath(name), "");
        EXPECT_EQ(detectProjectKind(folder.path()), kind) << names.join(' ').toStdString();
        EXPECT_EQ(hasArtwork(deviconAsset(kind).value_or("")), kind != Folder) << names.join(' ').toStdString();
    }
    EXPECT_EQ(detectProjectKind("/no/such/folder"), Folder);
}

} // namespace
} // namespace orv
