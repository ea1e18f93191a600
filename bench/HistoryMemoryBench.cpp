#include "Bench.h"

#include "Core/Storage/Json.h"
#include "Support/AgentLogs.h"
#include "Support/Pictures.h"

#include <QJsonArray>
#include <QJsonObject>

namespace orv {
namespace {

/// What a user's history adds to the memory of the running program, once the window that showed it has closed.
struct HistoryMemory : Bench {
    HistoryMemory()
    {
        // The rows are waited for by their text.
        app.isAccessible = true;
    }

    /// Resident memory once Orv has come to rest.
    double settledMemory()
    {
        std::ignore = idleWakeUps(2s);
        return megabytesOf(app.process().id());
    }
};

TEST_F(HistoryMemory, GenerateImageWithAThousandEntries)
{
    QJsonArray entries;
    const QByteArray thumbnail = encoded(plainImage({320, 240}, Qt::darkCyan), "jpeg");
    for (int number = 1; number <= 1000; ++number) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        entries.append(QJsonObject{{"id", id},
                                   {"date", 800'000'000 - number},
                                   {"prompt", QString("image number %1").arg(number)},
                                   {"modelLabel", "OpenAI"},
                                   {"remoteURL", QString("https://images.example/%1.png").arg(number)}});
        app.seed("GenerateImage/Thumbnails/" + id + ".jpg", thumbnail);
    }
    app.seed("GenerateImage/history.json", printJson(entries));
    app.start();
    // What the window and the first rows of its list cost, and what the rest of the history adds.
    const auto openHistory = [&] {
        desktop.press("ctrl+alt+g");
        desktop.waitForWindow("Generate Image");
        desktop.press("ctrl+h");
        app.find("image number 1");
    };
    const auto close = [&] {
        desktop.press("Escape Escape");
        desktop.waitForWindowToClose("Generate Image");
    };
    openHistory();
    close();
    const double before = settledMemory();

    openHistory();
    for (int step = 0; step < 20; ++step)
        desktop.press(QString("Down ").repeated(50).trimmed());
    app.find("last 50 of 50 kept");
    const double open = settledMemory();
    close();

    report({"Image history of 1,000, each stepped through: added", open - before, "MB"}, 15);
    report({"Image history, after its window closed: added", settledMemory() - before, "MB"}, 5);
}

TEST_F(HistoryMemory, ScanningAHundredThousandSessionLogs)
{
    const AgentLogs logs(desktop.home());
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray filler = AgentLogs::filler(1200);
    const QByteArray project = desktop.home("checkout").toUtf8();
    QDir().mkpath(project);
    for (int number = 0; number < 100'000; ++number) {
        const QString id = QString("%1-session").arg(number);
        const QByteArray line = R"({"type":"user","cwd":")" + project + R"(","sessionId":")" + id.toUtf8()
            + R"(","message":{"content":"Fix the login bug )" + QByteArray::number(number) + "\"}}\n";
        logs.write(QString(".claude/projects/-srv-app-%1/%2.jsonl").arg(number % 200).arg(id), line + filler,
                   now.addSecs(-number));
    }
    // What the panels cost with no logs, and what the logs add.
    const auto openBoth = [&](bool withLogs) {
        for (const auto& [hotKey, title] : {std::pair{"ctrl+alt+s", "Kavo History"}, {"ctrl+alt+o", "Open Project"}}) {
            desktop.press(hotKey);
            desktop.waitForWindow(title);
            if (withLogs)
                app.find(title == QString("Kavo History") ? "Fix the login bug 0" : "checkout");
            desktop.press("Escape");
            desktop.waitForWindowToClose(title);
        }
    };
    ASSERT_TRUE(QDir().rename(desktop.home(".claude"), desktop.home("claude")));
    app.start();
    openBoth(false);
    const double before = settledMemory();
    ASSERT_TRUE(QDir().rename(desktop.home("claude"), desktop.home(".claude")));
    openBoth(true);
    report({"Scanning 100,000 session logs, after the panels closed: added", settledMemory() - before, "MB"}, 8);
}

} // namespace
} // namespace orv
