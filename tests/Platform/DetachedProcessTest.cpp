#include "Platform/DetachedProcess.h"

#include "Support/Testing.h"

#include <csignal>
#include <unistd.h>

namespace orv {
namespace {

Result<DetachedExit> start(const QString& script, std::chrono::milliseconds patience = 60s)
{
    return await(runDetached("/bin/sh", {"-c", "cd; " + script}, patience));
}

Result<> run(const QString& script, std::chrono::milliseconds patience = 60s)
{
    const Result<DetachedExit> started = start(script, patience);
    return started ? Result<>(Done{}) : started.error();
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

    const Result<DetachedExit> missing = await(runDetached("/no/such/shell", {}));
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

TEST(DetachedProcess, TellsHowAProgramThatRanOnEnded)
{
    const std::pair<QString, Result<>> cases[] = {
        {"until [ -e go ]; do sleep 0.05; done; echo 'cannot open display' >&2; exit 1", Error{"cannot open display"}},
        {"until [ -e go ]; do sleep 0.05; done; echo 'only a warning' >&2", Done{}},
    };
    for (const auto& [script, ending] : cases) {
        QFile::remove(QDir::home().filePath("go"));
        const Result<DetachedExit> started = start(script, 10ms);
        ASSERT_TRUE(started) << script.toStdString();
        EXPECT_FALSE(started->isResolved());
        writeFile(QDir::home().filePath("go"), "");
        const auto said = [](const Result<>& outcome) { return outcome ? QString("done") : outcome.error().message; };
        EXPECT_EQ(said(await(started->result())), said(ending)) << script.toStdString();
    }

    const Result<DetachedExit> quick = start("true");
    ASSERT_TRUE(quick);
    EXPECT_TRUE(quick->isResolved());
    EXPECT_TRUE(await(quick->result()));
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
