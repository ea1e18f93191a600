#include "App/Launcher/LauncherGeometry.h"
#include "App/Launcher/LauncherKeys.h"
#include "App/Launcher/TileDrag.h"
#include "LauncherFixture.h"

namespace orv {
namespace {

struct ToolLauncherModelTest : LauncherFixture {
    QString done; ///< The ids of the tools run, and "×" for a closing.
    LauncherKeys keys{model, {.run = [this](Tool& tool) { done += tool.id(); }, .close = [this] { done += "×"; }}};

    /// Presses one key for each character; "^" holds Ctrl for the next. Tells whether the last was consumed.
    bool press(const QString& sequence)
    {
        static const QHash<QString, int> special{{"←", Qt::Key_Left},   {"→", Qt::Key_Right},    {"↑", Qt::Key_Up},
                                                 {"↓", Qt::Key_Down},   {"↩", Qt::Key_Return},   {"⌅", Qt::Key_Enter},
                                                 {"⎋", Qt::Key_Escape}, {"⌫", Qt::Key_Backspace}};
        bool consumed = false;
        Qt::KeyboardModifiers held;
        for (const QChar c : sequence) {
            if (c != u'^') {
                const QString text = special.contains(c) ? QString() : c;
                consumed =
                    keys.handle(QKeyEvent(QEvent::KeyPress, special.value(c, c.toUpper().unicode()), held, text));
            }
            held.setFlag(Qt::ControlModifier, c == u'^');
        }
        return consumed;
    }
};

TEST_F(ToolLauncherModelTest, KeysNavigateFilterLaunchAndArrange)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // Moving stops at the ends.
        {"←→↑", "[a]bcdefghijklmn", ""},
        {"↓↓↓↓↓→", "abcdefghijklm[n]", ""},
        // Digits count on the page shown, and leave the selection alone.
        {"→03↩⌅", "a[b]cdefghijklmn", "cbb"},
        {"↓↓↓56", "abcdefghi[j]klmn", "n"},
        // Filtering.
        {"↓EXT→1↩", "m[n]", "mn"},
        {"xz↩1", "", ""},
        {"xz⌫", "[m]n", ""},
        {"→⌫", "a[b]cdefghijklmn", ""},
        {"x→⎋", "[a]bcdefghijklmn", ""},
        {"x⎋⎋", "[a]bcdefghijklmn", "×"},
        // Carrying, in either mode and among the matches.
        {"^→", "b[a]cdefghijklmn", ""},
        {"^↓^↓^←", "bcdef[a]ghijklmn", ""},
        {"^←^↑", "[a]bcdefghijklmn", ""},
        {"x^→", "n[m]", ""},
        // Arranging.
        {"x^exyz⌫0", "[a]bcdefghijklmn", ""},
        {"^e5", "bcde[a]fghijklmn", ""},
        {"^e↓↓↓9", "abcdefghiklmn[j]", ""},
        {"^e↓p↓P", "D[C]abefghijklmn", ""},
        {"^e↓pp", "abc[d]efghijklmn", ""},
        {"^e↩2^e⎋3^e^e4", "[a]bcdefghijklmn", "bcd"},
    };
    for (const auto& [sequence, expectedGrid, expectedDone] : cases) {
        registry.resetArrangement();
        model.reset();
        done.clear();
        EXPECT_TRUE(press(sequence)) << sequence;
        EXPECT_EQ(grid(), expectedGrid) << sequence;
        EXPECT_EQ(done, expectedDone) << sequence;
    }
    EXPECT_FALSE(press("^k"));
    EXPECT_FALSE(press("\t"));
}

TEST_F(ToolLauncherModelTest, AnOpeningStartsAfreshOnTheToolAskedForIfItIsEnabled)
{
    press("ext");
    model.setArranging(true);
    registry.setEnabled(false, "b");

    model.reset("k");
    EXPECT_EQ(grid(), "acdefghij[k]lmn");
    EXPECT_EQ(model.currentPage(), 1);
    EXPECT_FALSE(model.isArranging());

    model.reset("b");
    EXPECT_EQ(grid(), "[a]cdefghijklmn");
    EXPECT_EQ(model.currentPage(), 0);
}

TEST_F(ToolLauncherModelTest, SortingKeepsTheToolSelectedAndResettingKeepsThePlace)
{
    model.select(12);
    model.setSortMode(ToolSortMode::Alphabetical);
    EXPECT_EQ(grid(), "[m]nabcdefghijkl");
    EXPECT_EQ(model.currentPage(), 0);
    model.resetArrangement();
    EXPECT_EQ(grid(), "[a]bcdefghijklmn");
}

TEST_F(ToolLauncherModelTest, ACarriedToolPulsesForAMoment)
{
    press("^→");
    EXPECT_EQ(model.pulseID(), "a");
    EXPECT_TRUE(eventually([&] { return model.pulseID().isEmpty(); }));
}

TEST_F(ToolLauncherModelTest, ADraggedTileTakesTheSlotUnderThePointerAndFlipsPagesAtTheEdges)
{
    using LauncherGeometry::slotCenter;
    const TileDrag::Time start;
    registry.setSortMode(ToolSortMode::Recent);
    TileDrag drag(model, 0, slotCenter(0) + QPointF(10, 5));

    drag.retarget(slotCenter(0) + QPointF(30, 5), start);
    EXPECT_EQ(drag.center(), slotCenter(0) + QPointF(20, 0));
    EXPECT_EQ(registry.sortMode(), ToolSortMode::Recent) << "nothing has moved yet";

    drag.retarget(slotCenter(5) + QPointF(400, 0), start);
    EXPECT_EQ(grid(), "bcdef[a]ghijklmn");

    drag.retarget({80, 370}, start);
    EXPECT_EQ(model.currentPage(), 1);
    EXPECT_EQ(grid(), "bcdef[a]ghijklmn") << "a flip makes no move";

    drag.retarget({80, 371}, start + 100ms);
    EXPECT_EQ(grid(), "bcdefghijklmn[a]");

    drag.retarget({80, 10}, start + 400ms);
    EXPECT_EQ(grid(), "bcdefghij[a]klmn") << "too soon for another flip";

    drag.retarget({80, 9}, start + 600ms);
    EXPECT_EQ(model.currentPage(), 0);
}

} // namespace
} // namespace orv
