#include "Platform/DetachedProcess.h"

#include "Support/Testing.h"

#include <csignal>
#include <unistd.h>

namespace orv {
namespace {

Result<> run(const QString& script, std::chrono::milliseconds patience = 60s)
{
    return await(runDetached("/bin/sh", {"-c", "cd; " + script}, patience));
}

TEST(DetachedProcess, ExplainsAFailure)
{
    const std::pair<QString, QString> cases[] = {
        {"echo ' nope ' >&2; exit 1", "nope"},
        {"echo noise; echo >&2; exit 3", "Command exited with code 3."},
        {"kill -KILL $$", "Command exited with code 137."},
        {"head -c 5000000 /dev/zero | tr '\\0' x >&2; exit 1", QString(64 * 1024, 'x')},
    };
    for (const auto& [script, message] : cases) {
        const Result<> outcome = run(script);
        ASSERT_FALSE(outcome) << script.toStdString();
        EXPECT_EQ(outcome.error().message, message);
    }

    const Result<> missing = await(runDetached("/no/such/shell", {}));
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().message.contains("/no/such/shell"));
}

TEST(DetachedProcess, RunsOnAndMayWriteAnyAmountAfterwards)
{
    const QString later = "until [ -e go ] || [ ! -d \"$HOME\" ]; do sleep 0.05; done; "
                          "head -c 5000000 /dev/zero && head -c 5000000 /dev/zero >&2 && echo yes >";
    EXPECT_TRUE(run(later + "foreground", 10ms));
    EXPECT_TRUE(run("(" + later + "daemon) &"));

    writeFile(QDir::home().filePath("go"), "");
    EXPECT_TRUE(eventually([] { return QDir::home().exists("foreground") && QDir::home().exists("daemon"); }));
}

TEST(DetachedProcess, InheritsNothingOfOrv)
{
    qputenv("ORV_SERVICE_TOKEN", "secret");
    qputenv("EDITOR", "ed");
    std::signal(SIGINT, SIG_IGN);
    ::dup2(STDIN_FILENO, 77);

    ASSERT_TRUE(run("env > seen; grep SigIgn /proc/$$/status >> seen; [ ! -L /proc/$$/fd/77 ] && "
                    "[ $(cut -d' ' -f6 /proc/$$/stat) = $$ ]"));
    const std::string seen = contentsOf(QDir::home().filePath("seen")).toStdString();
    EXPECT_THAT(seen, testing::HasSubstr("EDITOR=ed"));
    EXPECT_THAT(seen, testing::Not(testing::HasSubstr("secret")));
    EXPECT_THAT(seen, testing::Not(testing::ContainsRegex("SigIgn:.*[^0]\n")));
}

} // namespace
} // namespace orv
