#include "Support/Pictures.h"
#include "Support/Testing.h"
#include "Tools/GenerateImage/Choices/GenerateImageSettings.h"
#include "Tools/GenerateImage/History/GenerateImageHistory.h"

#include <QTimeZone>

namespace orv {
namespace {

struct GenerateImageStores : testing::Test {
    QTemporaryDir folder;
    QDate today{2026, 3, 31};

    GenerateImageHistory load()
    {
        JsonFile::waitForSaves();
        return GenerateImageHistory(folder.path(), [this] { return today; });
    }

    static GenHistoryEntry entry(std::optional<QString> savedPath = {})
    {
        return {.id = QUuid::createUuid(),
                .date = QDateTime({2001, 1, 2}, {0, 0, 0, 500}, QTimeZone::utc()),
                .prompt = "a fox",
                .modelLabel = "Seedream",
                .remoteURL = QUrl("https://images.example/a fox.png"),
                .savedPath = std::move(savedPath)};
    }

    QString thumbnailPath(const GenHistoryEntry& entry) const
    {
        return folder.filePath("Thumbnails/" + toJson(entry.id).toString() + ".jpg");
    }
};

TEST_F(GenerateImageStores, SettingsNeedAModelAndKnownValues)
{
    const std::pair<const char*, ImageChoices> files[] = {
        {R"({"model":"seedream","copyMode":null})", {.model = ImageGenModel::Seedream}},
        {R"({"model":"openai","aspectRatio":"9:16","background":"transparent","copyMode":"image"})",
         {ImageGenModel::OpenAI, ImageAspectRatio::Tall, ImageBackground::Transparent, ImageCopyMode::Image}},
        {R"({"model":"openai","aspectRatio":"2:1"})", {}},
        {R"({"copyMode":"image"})", {}},
    };
    for (const auto& [json, expected] : files) {
        writeFile(folder.filePath("settings.json"), json);
        EXPECT_EQ(GenerateImageSettings(folder.filePath("settings.json")).get(), expected) << json;
    }
}

TEST_F(GenerateImageStores, EntriesKeepTheirStoredForm)
{
    const GenHistoryEntry bare = entry();
    GenHistoryEntry full = entry("/desk/fox.png");
    full.cost = 0.04;
    full.expiresAt = bare.date.addDays(1);
    GenerateImageHistory history = load();
    await(history.add(bare, plainImage({8, 8})));
    await(history.add(full, plainImage({8, 8})));

    const QJsonArray stored = parseJson(contentsOf(folder.filePath("history.json"))).toArray();
    EXPECT_EQ(printJson(stored[1]),
              R"({"date":86400.5,"id":")" + bare.id.toByteArray(QUuid::WithoutBraces).toUpper()
                  + R"(","modelLabel":"Seedream","prompt":"a fox","remoteURL":"https://images.example/a%20fox.png"})");
    EXPECT_EQ(stored[0]["expiresAt"], 172800.5);
    EXPECT_EQ(load().entries(), (QList{full, bare}));
}

TEST_F(GenerateImageStores, AnOverlongHistoryKeepsTheNewestAndTheNextImageDropsTheRestsThumbnails)
{
    QList<GenHistoryEntry> entries;
    while (entries.size() < 52) {
        entries.append(entry());
        writeFile(thumbnailPath(entries.last()), encoded(plainImage({8, 8}), "jpeg"));
    }
    writeFile(folder.filePath("history.json"), printJson(toJson(entries)));
    GenerateImageHistory history = load();
    EXPECT_EQ(history.entries(), entries.first(50));
    ASSERT_FALSE(history.thumbnail(entries[49].id).isNull());
    EXPECT_EQ(QDir(folder.filePath("Thumbnails")).entryList(QDir::Files).size(), 52);

    await(history.add(entry(), plainImage({8, 8})));
    JsonFile::waitForSaves(); // The thumbnails go once the shorter list is saved.

    EXPECT_EQ(history.entries().mid(1), entries.first(49));
    EXPECT_EQ(load().entries().size(), 50);
    EXPECT_TRUE(history.thumbnail(entries[49].id).isNull());
    EXPECT_EQ(QDir(folder.filePath("Thumbnails")).entryList(QDir::Files).size(), 50);
}

TEST_F(GenerateImageStores, OnlyTheThumbnailsReadLastStayInMemory)
{
    GenerateImageHistory history = load();
    QList<GenHistoryEntry> entries;
    for (int added = 0; added < GenerateImageHistory::maxEntries; ++added) {
        entries.append(entry());
        await(history.add(entries.last(), plainImage({320, 320})));
    }
    for (const GenHistoryEntry& each : entries)
        ASSERT_FALSE(history.thumbnail(each.id).isNull());
    QDir(folder.filePath("Thumbnails")).removeRecursively();

    const auto inMemory =
        std::ranges::count_if(entries, [&](const auto& each) { return !history.thumbnail(each.id).isNull(); });
    EXPECT_GE(inMemory, 7); // what a list shows at once
    EXPECT_LT(inMemory, entries.size());
    EXPECT_FALSE(history.thumbnail(entries.last().id).isNull());
}

TEST_F(GenerateImageStores, AnOlderEntryLosesAPathThatANewImageTakes)
{
    GenerateImageHistory history = load();
    for (const char* path : {"/desk/fox.png", "/desk/owl.png", "/desk/fox.png"})
        await(history.add(entry(path), plainImage({8, 8})));

    const QList<GenHistoryEntry> entries = load().entries();
    EXPECT_EQ(entries[0].savedPath, "/desk/fox.png");
    EXPECT_EQ(entries[1].savedPath, "/desk/owl.png");
    EXPECT_EQ(entries[2].savedPath, std::nullopt);
}

TEST_F(GenerateImageStores, ThumbnailsAreAtMost320WideAndNeverBlackWhereClear)
{
    GenerateImageHistory history = load();
    const std::pair<QSize, QSize> sizes[] = {{{1024, 768}, {320, 240}}, {{200, 400}, {200, 400}}, {{900, 1}, {320, 1}}};
    for (const auto& [size, expected] : sizes) {
        const GenHistoryEntry added = entry();
        await(history.add(added, plainImage(size, Qt::transparent)));
        const QImage thumbnail(thumbnailPath(added), "jpeg");
        ASSERT_EQ(thumbnail.size(), expected);
        EXPECT_GT(thumbnail.pixelColor(0, 0).lightness(), 250);
    }
}

TEST_F(GenerateImageStores, TheCountStartsAgainWithEachMonth)
{
    writeFile(folder.filePath("quota.json"), R"({"month":"2026-03","used":250})");
    GenerateImageHistory history = load();
    EXPECT_EQ(history.counter().usedThisMonth(), 250);
    EXPECT_EQ(history.counter().remaining(), 0);

    today = today.addDays(1);
    EXPECT_EQ(history.counter().remaining(), 200);
    await(history.add(entry(), plainImage({8, 8})));
    EXPECT_EQ(contentsOf(folder.filePath("quota.json")), R"({"month":"2026-04","used":1})");
}

} // namespace
} // namespace orv
