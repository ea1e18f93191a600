#include "Tools/Shared/Sessions/SessionTraceScanner.h"

#include "Support/AgentLogs.h"
#include "Support/Testing.h"
#include "Tools/Shared/Sessions/SessionLog.h"

#include <QRandomGenerator>

#include <sys/stat.h>
#include <thread>

namespace orv {
namespace {

using testing::ElementsAre;

constexpr qsizetype chunk = SessionLog::chunkSize;
const QByteArray codexMeta = R"({"type":"session_meta","payload":{"id":"c1","cwd":"/app","git":{"branch":"dev"}}})";

QByteArray user(const QByteArray& content, const QByteArray& more = {})
{
    return R"({"type":"user",)" + more + R"("message":{"content":)" + content + "}}\n";
}

QByteArray aiTitle(const QByteArray& title)
{
    return R"({"type":"ai-title","aiTitle":")" + title + "\"}\n";
}

QByteArray lastPrompt(const QByteArray& prompt)
{
    return R"({"type":"last-prompt","lastPrompt":")" + prompt + "\"}\n";
}

QByteArray userMessage(const QByteArray& prompt)
{
    return R"({"payload":{"type":"user_message","message":")" + prompt + "\"}}\n";
}

struct SessionScanner : testing::Test {
    QTemporaryDir home;
    AgentLogs logs{home.path()};
    SessionSources sources{home.path()};
    const QDateTime noon{QDate(2026, 1, 31), QTime(12, 0)};

    QStringList ids(qsizetype limit = 20) const
    {
        QStringList ids;
        for (const KavoSession& session : SessionTraceScanner::recentSessions(limit, sources))
            ids.append(session.id);
        return ids;
    }

    /// The title that a log of these bytes gets; "none" when it holds no session.
    QString titleOf(const QString& path, const QByteArray& bytes) const
    {
        logs.write(path, bytes);
        const QList<KavoSession> sessions = SessionTraceScanner::recentSessions(1, sources);
        return sessions.isEmpty() ? "none" : sessions.first().title;
    }
};

TEST_F(SessionScanner, ReadsBothAgentsAndBuildsTheirResumeCommands)
{
    logs.claude({.id = "a-1.b_2", .title = "One", .cwd = "/tmp/it's \\ é", .branch = "main", .modified = noon});
    logs.codex({.id = "x; y", .title = "Number two", .branch = "dev", .modified = noon.addSecs(-1)});

    const QList<KavoSession> sessions = SessionTraceScanner::recentSessions(20, sources);
    ASSERT_EQ(sessions.size(), 2);
    EXPECT_EQ(sessions[0].resumeCommand(), R"(cd '/tmp/it'\''s '\\' é' && claude --resume a-1.b_2)");
    EXPECT_EQ(sessions[0].gitBranch, "main");
    EXPECT_EQ(sessions[0].lastActivity, noon);
    EXPECT_EQ(sessions[1].resumeCommand(), "codex resume 'x; y'");
    EXPECT_EQ(sessions[1].gitBranch, "dev");
}

TEST_F(SessionScanner, ListsTheNewestUsableLogsOfTheIncludedAgents)
{
    logs.claude({.id = "untitled", .title = "<command>", .modified = noon.addSecs(9)});
    logs.codex({.id = "tie-codex", .modified = noon.addSecs(3)});
    logs.claude({.id = "tie-claude", .modified = noon.addSecs(3)});
    logs.codex({.id = "older", .modified = noon.addSecs(2)});
    logs.claude({.id = "oldest", .modified = noon});

    EXPECT_THAT(ids(3), ElementsAre("tie-claude", "tie-codex", "older"));
    EXPECT_THAT(ids(0), ElementsAre());
    sources.includeCodex = false;
    EXPECT_THAT(ids(), ElementsAre("tie-claude", "oldest"));
    sources.includeClaude = false;
    EXPECT_THAT(ids(), ElementsAre());
}

TEST_F(SessionScanner, LooksOnlyWhereTheAgentsWrite)
{
    const QByteArray prompt = user(R"("Hello")");
    for (const char* name : {"top.jsonl", "p/sub/deep.jsonl", "p/agent-1.jsonl", "p/caps.JSONL"})
        logs.write(QString(".claude/projects/") + name, prompt + AgentLogs::filler());
    logs.write(".claude/projects/p/small.jsonl", prompt + AgentLogs::filler(399 - prompt.size()));
    logs.write(".claude/projects/.hidden/found.jsonl", prompt + AgentLogs::filler(400 - prompt.size()));
    logs.write(".codex/sessions/a/b/c/d/agent-1.jsonl", codexMeta + '\n' + userMessage("Hello") + AgentLogs::filler(),
               noon);
    QFile::link(home.filePath(".codex/sessions"), home.filePath(".codex/sessions/a/circle"));

    EXPECT_THAT(ids(), ElementsAre("found", "c1"));
}

TEST_F(SessionScanner, TitlesClaudeCodeLogs)
{
    const QByteArray family = "👨‍👩‍👧";
    const std::pair<QByteArray, QString> cases[] = {
        {user(R"("First")") + aiTitle("Old") + aiTitle(R"( New\n)") + lastPrompt("Last"), " New\n"},
        {user(R"("First")") + aiTitle(""), ""},
        {user(R"("First")") + user(R"("Second")") + lastPrompt("Last"), "First"},
        {lastPrompt("Early") + lastPrompt("Late") + lastPrompt("<rejected>"), "Late"},
        {user(R"(" <tag>")") + user(R"("Caveat: no")") + user(R"(" a \t\n b ")"), "a b"},
        {user(R"("Tool")", R"("toolUseResult":1,)") + user(R"("Side")", R"("isSidechain":true,)"), "none"},
        {user(R"([{"type":"image"},{"type":"text","text":"Part"}])"), "Part"},
        {user(R"([{"type":"text"},{"type":"text","text":"Later"}])") + user(R"([{"type":"text","text":"x"},1])"),
         "none"},
        {user('"' + family.repeated(200) + '"'), QString::fromUtf8(family.repeated(160))},
        {user("\"caf\xE9 au lait\""), "caf\uFFFD au lait"},
        {user(R"("Cut")").chopped(3) + '\n' + user(R"("Whole")"), "Whole"},
    };
    for (const auto& [lines, title] : cases)
        EXPECT_EQ(titleOf(".claude/projects/p/log.jsonl", AgentLogs::filler() + lines), title) << lines.toStdString();
}

TEST_F(SessionScanner, TitlesCodexLogsOldAndNew)
{
    const QByteArray meta = codexMeta.chopped(1) + ',' + AgentLogs::filler(19'000).mid(1);
    const QByteArray context = R"({"type":"response_item","payload":{"type":"message","role":"user","content":)"
                               R"([{"type":"text","text":"Injected \"UserMessage\""}]}})"
                               "\n";
    const QByteArray item = R"({"type":"event_msg","payload":{"type":"item_completed","item":{"type":"UserMessage",)"
                            R"("content":[{"type":"image"},{"type":"text","text":"Fix the login bug"}]}}})";
    const std::pair<QByteArray, QString> cases[] = {
        {meta + context + AgentLogs::filler(60'000) + item, "Fix the login bug"},
        {meta + userMessage("hi") + userMessage("<env>") + userMessage("Four"), "Four"},
        {meta + userMessage("hi") + userMessage("yes"), "hi"},
        {meta + context, "none"},
        {AgentLogs::filler() + userMessage("No id"), "none"},
    };
    for (const auto& [lines, title] : cases)
        EXPECT_EQ(titleOf(".codex/sessions/log.jsonl", lines), title);
}

TEST_F(SessionScanner, ReadsOnlyTheWholeLinesOfBothEnds)
{
    const QByteArray prompt = user(R"("Prompt")");
    const QByteArray title = aiTitle("Title");
    const auto filler = AgentLogs::filler;
    const std::pair<QByteArray, QString> cases[] = {
        {filler(chunk - prompt.size()) + prompt, "Prompt"},
        {filler(chunk - prompt.size()) + prompt + '\n', "none"},
        {title + filler(chunk - title.size()), "Title"},
        {'\n' + title + filler(chunk - title.size()), "none"},
        {filler(chunk) + prompt + title + filler(chunk), "none"},
        {filler(32 * 1024 - 9) + prompt + filler(3 * chunk), "Prompt"},
        {QByteArray(2 * chunk, '\n') + filler(400) + title + filler(32 * 1024 - 9), "Title"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(titleOf(".claude/projects/p/log.jsonl", bytes), expected) << bytes.size();
}

TEST_F(SessionScanner, LeavesOutWhatWouldEscapeWhenTyped)
{
    logs.claude({.id = "folder", .cwd = "/tmp/\x15touch owned\n"});
    logs.claude({.id = "--dangerously-skip-permissions"});
    logs.codex({.id = "line\nfeed"});
    logs.codex({.id = "delete", .cwd = "/tmp/\x7f"});
    logs.codex({.id = "fine", .cwd = "/tmp/👨‍👩‍👧"});

    EXPECT_THAT(ids(), ElementsAre("fine"));
}

TEST_F(SessionScanner, IsNotHarmedByBinaryEndlessHugeOrGrowingLogs)
{
    QByteArray noise(600'000, 0);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    logs.write(".claude/projects/p/binary.jsonl", noise);
    logs.write(".codex/sessions/deep.jsonl", R"({"session_meta":)" + QByteArray(100'000, '['));
    ASSERT_EQ(::mkfifo(qPrintable(home.filePath(".codex/sessions/pipe.jsonl")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", home.filePath(".codex/sessions/device.jsonl")));
    ASSERT_TRUE(QFile::resize(logs.claude({.id = "huge"}), 5'000'000'000));

    const std::jthread agent([path = logs.claude({.id = "growing"})](const std::stop_token& stop) {
        QFile log(path);
        if (!log.open(QIODevice::Append | QIODevice::Unbuffered)) {
            ADD_FAILURE() << "The growing log could not be opened: " << log.errorString().toStdString();
            return;
        }
        while (!stop.stop_requested() && log.size() < 20'000'000)
            log.write(R"({"type":"ai-title","aiTitle":"half a li)");
    });
    for (int scan = 0; scan < 20; ++scan)
        ASSERT_THAT(ids(), testing::UnorderedElementsAre("huge", "growing"));
}

} // namespace
} // namespace orv
