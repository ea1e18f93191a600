#include "Core/Framework/ToolRegistry.h"

#include "Core/Panels/ToastController.h"
#include "Support/Fakes.h"
#include "Support/TestTool.h"
#include "Support/Testing.h"

namespace orv {
namespace {

struct ToolRegistryTest : testing::Test {
    QTemporaryDir folder;
    SettingsStore store{folder.filePath("settings.json")};
    qint64 seconds = 0;
    ToolRegistry registry{store, [this] { return QDateTime::fromSecsSinceEpoch(++seconds); }};
    TestTool a{{.id = "a", .name = "delta"}}, b{{.id = "b", .name = "Charlie"}};
    TestTool c{{.id = "c", .name = "alpha"}}, d{{.id = "d", .name = "Bravo"}};

    void SetUp() override { registry.bootstrap({&a, &b, &c, &d}); }

    /// The ids in display order, the pinned ones in upper case.
    static QString order(const ToolRegistry& shown)
    {
        QString ids;
        for (const Tool* tool : shown.items())
            ids += shown.isPinned(tool->id()) ? tool->id().toUpper() : tool->id();
        return ids;
    }

    QString orderAfterRestart()
    {
        JsonFile::waitForSaves();
        SettingsStore reread(folder.filePath("settings.json"));
        ToolRegistry restarted(reread);
        restarted.bootstrap({&a, &b, &c, &d});
        return order(restarted);
    }
};

TEST_F(ToolRegistryTest, AMovedToolEndsWhereItsTargetStood)
{
    const std::tuple<const char*, const char*, const char*> moves[] = {
        {"c", "d", "ABdc"}, {"d", "c", "ABdc"}, {"a", "b", "BAcd"}, {"b", "a", "BAcd"},
        {"a", "c", "Bcad"}, {"d", "b", "ADBc"}, {"c", "c", "ABcd"}, {"c", "gone", "ABcd"},
    };
    for (const auto& [source, target, expected] : moves) {
        registry.applyManualOrder({"a", "b"}, {"c", "d"});
        registry.move(source, target);
        EXPECT_EQ(order(registry), expected) << source << " to " << target;
        EXPECT_EQ(orderAfterRestart(), expected);
    }
}

TEST_F(ToolRegistryTest, SortsByEachModeAndBreaksTiesByTheManualOrder)
{
    registry.applyManualOrder({}, {"d"});
    for (const char* id : {"c", "c", "b"})
        registry.recordUsage(id);
    EXPECT_EQ(order(registry), "dabc");

    for (const auto& [mode, expected] : {std::pair{ToolSortMode::MostUsed, "cbda"},
                                         {ToolSortMode::Alphabetical, "cdba"},
                                         {ToolSortMode::Recent, "bcda"}}) {
        registry.setSortMode(mode);
        EXPECT_EQ(order(registry), expected);
        EXPECT_EQ(orderAfterRestart(), expected);
    }

    registry.moveToEnd("a");
    EXPECT_EQ(registry.sortMode(), ToolSortMode::Recent);
    registry.recordUsage("a");
    registry.moveToEnd("b");
    EXPECT_EQ(order(registry), "acdb");
    EXPECT_EQ(registry.sortMode(), ToolSortMode::Manual);

    registry.resetArrangement();
    EXPECT_EQ(order(registry), "abcd");
    EXPECT_FALSE(contentsOf(folder.filePath("settings.json")).contains("toolOrder"));
}

TEST_F(ToolRegistryTest, IgnoresStoredIdsAndModesThatItDoesNotKnow)
{
    writeFile(folder.filePath("settings.json"),
              R"({"hotkeys":{},"disabledTools":[],"pinnedTools":["gone","c","c"],"toolSortMode":"odd"})");
    EXPECT_EQ(orderAfterRestart(), "Cabd");
}

TEST_F(ToolRegistryTest, ASearchLooksAtNamesOnlyAndTrimsBlanksButNotLineBreaks)
{
    const std::pair<const char*, const char*> searches[] = {
        {"", "abcd"},   {" \t ", "abcd"}, {" AL\t", "c"}, {"\u00a0rav", "d"},
        {"ALPHA", "c"}, {"b", "d"},       {"al\n", ""},   {"a l", ""},
    };
    for (const auto& [query, expected] : searches) {
        QString ids;
        for (const Tool* tool : toolsMatching(registry.items(), QString::fromUtf8(query)))
            ids += tool->id();
        EXPECT_EQ(ids, expected) << '"' << query << '"';
    }
}

TEST(Summon, RefusesOnlyNetworkToolsWhileOffline)
{
    TestTool local({.id = "local"});
    TestTool remote({.id = "remote", .name = "Remote", .requiresNetwork = true});
    FakeDesktop::shared().network.report(false);

    local.summon();
    remote.summon();

    EXPECT_EQ(local.activations, 1);
    EXPECT_EQ(remote.activations, 0);
    EXPECT_EQ(SettingsStore::shared()->toolUsage->keys(), QStringList{"local"});
    EXPECT_EQ(ToastController::shared().current()->title, "Remote needs the internet");
}

} // namespace
} // namespace orv
