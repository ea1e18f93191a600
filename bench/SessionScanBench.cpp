#include "Bench.h"

#include "Support/AgentLogs.h"
#include "Tools/Shared/Sessions/SessionTraceScanner.h"

namespace orv {
namespace {

/// The same files and chunks as the scan reads, in as few processes as the standard tools allow.
constexpr auto pipeline = R"(
    newest() { find "$1" -name '*.jsonl' -size +399c -printf '%T@ %p\n' | sort -rn | head -n "$2" | cut -d' ' -f2-; }
    cd "$1"
    claude=$(newest .claude/projects "$2")
    head -qc 262144 $claude | grep -acF -e '"cwd":' -e '"type":"user"'
    tail -qc 262144 $claude | grep -acF -e '"type":"ai-title"' -e '"type":"last-prompt"'
    head -qc 262144 $(newest .codex/sessions "$2") | grep -acF -e '"session_meta"' -e '"UserMessage"'
)";

/// Replies of two kilobytes each.
QByteArray conversation(qsizetype size)
{
    const QByteArray reply =
        R"({"type":"assistant","text":")" + QByteArray(R"(it \"types\" on )").repeated(125) + "\"}\n";
    return reply.repeated(size / reply.size() + 1);
}

/// Only every other one has a title, so half of the tails are searched in vain.
QByteArray claudeLog(int number, qsizetype size)
{
    const QByteArray title = number % 4 == 0 ? R"({"type":"ai-title","aiTitle":"Login bug"})" : "";
    return R"({"type":"user","cwd":"/srv/app","gitBranch":"main","message":{"content":"Fix the login bug"}})"
           "\n"
        + conversation(size * 9 / 10) + title + '\n' + conversation(size / 10);
}

/// As in real logs, the first line is long and the prompt comes late.
QByteArray codexLog(int number, qsizetype size)
{
    return R"({"type":"session_meta","payload":{"id":")" + QByteArray::number(number)
        + R"(","cwd":"/srv/app","instructions":")" + QByteArray(size / 32, 'x') + "\"}}\n" + conversation(size / 10)
        + R"({"payload":{"type":"item_completed","item":{"type":"UserMessage","content":)"
          R"([{"type":"text","text":"Fix the login bug"}]}}})"
          "\n"
        + conversation(size * 7 / 8);
}

TEST(SessionScan, OfTenThousandLogs)
{
    const QTemporaryDir home;
    const AgentLogs logs(home.path());
    const QDateTime now = QDateTime::currentDateTime();
    for (int number = 0; number < 10'000; ++number) {
        const qsizetype size = number < 800 ? 600'000 : 1'000;
        const QString name = QString("%1/%2.jsonl").arg(number / 2 % 100).arg(number);
        if (number % 2 == 0)
            logs.write(".claude/projects/" + name, claudeLog(number, size), now.addSecs(-number));
        else
            logs.write(".codex/sessions/2026/01/" + name, codexLog(number, size), now.addSecs(-number));
    }

    for (const int limit : {20, 400}) {
        const auto scan = [&] { ASSERT_EQ(SessionTraceScanner::recentSessions(limit, {home.path()}).size(), limit); };
        const auto runPipeline = [&] {
            QProcess shell;
            shell.start("env", {"LC_ALL=C", "sh", "-ec", pipeline, "sh", home.path(), QString::number(limit)});
            ASSERT_TRUE(shell.waitForFinished(-1) && shell.exitCode() == 0);
        };
        report({QString("Scanning for %1 sessions").arg(limit), median(11, [&] { return millisecondsFor(scan); })},
               {"find | sort | head/tail | grep", median(11, [&] { return millisecondsFor(runPipeline); })}, 1.0 / 3);
    }
}

} // namespace
} // namespace orv
