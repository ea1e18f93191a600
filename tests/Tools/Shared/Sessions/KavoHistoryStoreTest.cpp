#include "Tools/Shared/Sessions/KavoHistoryStore.h"

#include "Support/Testing.h"

namespace orv {
namespace {

struct KavoHistorySwitches : testing::Test {
    const QString path = QDir::home().filePath("KavoHistory/settings.json");
};

TEST_F(KavoHistorySwitches, TakeAFileOnlyWhenItHoldsBothOfThem)
{
    const std::tuple<QByteArray, bool, bool> cases[] = {
        {R"({"includeCodex":false,"includeClaude":true,"other":1})", true, false},
        {R"({"includeClaude":false,"includeCodex":false})", false, false},
        {R"({"includeClaude":false})", true, true},
        {R"({"includeClaude":"false","includeCodex":false})", true, true},
        {R"([false,false])", true, true},
    };
    for (const auto& [file, claude, codex] : cases) {
        writeFile(path, file);
        const KavoHistoryStore store(path);
        EXPECT_EQ(store->includeClaude, claude) << file.toStdString();
        EXPECT_EQ(store->includeCodex, codex) << file.toStdString();
        EXPECT_EQ(store.sources().includeCodex, codex);
    }
}

TEST_F(KavoHistorySwitches, AreWrittenOnEveryChangeAndNeverOnLoading)
{
    QFile::remove(path);
    KavoHistoryStore store(path);
    EXPECT_FALSE(QFile::exists(path));

    store.set(&IncludedAgents::includeCodex, false);
    EXPECT_EQ(contentsOf(path), R"({"includeClaude":true,"includeCodex":false})");
    QFile::remove(path);
    store.set(&IncludedAgents::includeCodex, false);
    EXPECT_EQ(contentsOf(path), R"({"includeClaude":true,"includeCodex":false})");
}

} // namespace
} // namespace orv
