#include "Tools/FrequentCLIs/CommandStore.h"

#include "Support/Testing.h"
#include "Tools/Shared/CommandIcon.h"

namespace orv {
namespace {

constexpr auto saved =
    R"([{"id":"0a1b2c3d-0000-4000-8000-00000000abcd","title":"Mine","command":"gemini","pressReturn":true}])";

struct CommandStoreTest : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("FrequentCLIs/commands.json");
    QString legacyPath = folder.filePath("commands.json");
};

TEST_F(CommandStoreTest, MovesTheOlderFileAndSavesTheInferredIconsByItself)
{
    writeFile(legacyPath, saved);
    const CommandStore store(path, legacyPath);

    EXPECT_EQ(store.commands().first().title, "Mine");
    EXPECT_FALSE(QFile::exists(legacyPath));
    EXPECT_TRUE(eventually([&] { return contentsOf(path).contains(R"("icon" : "gemini")"); }));
}

TEST_F(CommandStoreTest, KeepsUsingAnOlderFileThatCannotBeMoved)
{
    writeFile(legacyPath, saved);
    writeFile(folder.filePath("FrequentCLIs"), "a file in the folder's place");

    testing::internal::CaptureStderr();
    CommandStore store(path, legacyPath);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("CommandStore migration failed: "));
    store.addCommand();
    store.flush();

    EXPECT_TRUE(contentsOf(legacyPath).contains("Mine"));
    EXPECT_TRUE(contentsOf(legacyPath).contains("New Command"));
}

TEST_F(CommandStoreTest, OneBadEntryGivesTheDefaultsButDestroysNothing)
{
    const QByteArray damaged = QByteArray(saved).replace("}]", R"(},{"title":"No id"}])");
    writeFile(path, damaged);
    CommandStore store(path, legacyPath);
    store.flush();

    EXPECT_EQ(store.commands().size(), 2);
    EXPECT_TRUE(contentsOf(path).contains("codex --yolo"));
    EXPECT_EQ(contentsOf(path + ".bak"), damaged);
}

TEST_F(CommandStoreTest, AnEmptyListStaysEmpty)
{
    writeFile(path, "[]");
    EXPECT_TRUE(CommandStore(path, legacyPath).commands().isEmpty());
}

TEST(CommandIcon, IsInferredFromWholeWordsInTheTablesOrder)
{
    const std::pair<const char*, const char*> lines[] = {
        {"anthropic/CLAUDE", "claude"}, {"aws bedrock invoke-model", "aws"}, {"n8n start", "n8n"},
        {"claudecode", "terminal"},     {"terminal vllm", "vllm"},           {"", "terminal"},
    };
    for (const auto& [line, id] : lines)
        EXPECT_EQ(CommandIcon::infer(line), id) << line;
    EXPECT_EQ(CommandIcon::find("Claude"), CommandIcon::terminal());
}

} // namespace
} // namespace orv
