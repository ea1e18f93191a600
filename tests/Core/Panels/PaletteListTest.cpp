#include "Core/Panels/PaletteList.h"

#include "Core/Text/Strings.h"
#include "Support/Testing.h"

#include <QSemaphore>

namespace orv {
namespace {

struct PaletteListTest : testing::Test {
    PaletteList<QString> list{containsIgnoringCase};

    void press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
    {
        list.handleKey(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    }
};

TEST_F(PaletteListTest, OnlyKeysThatProduceTextChangeTheFilter)
{
    list.reset({"one", "two", "three"});
    press(Qt::Key_Up);
    EXPECT_EQ(list.selected(), "three");

    press(Qt::Key_Left);
    press(Qt::Key_F5);
    press(Qt::Key_Tab, "\t");
    press(Qt::Key_Delete, "\x7f");
    press(Qt::Key_V, "v", Qt::ControlModifier);
    press(Qt::Key_Backspace, "\b");
    EXPECT_EQ(list.query(), "");
    EXPECT_EQ(list.selected(), "three");

    press(Qt::Key_T, "T", Qt::ShiftModifier);
    press(Qt::Key_unknown, "e\u0301");
    EXPECT_FALSE(list.selected());
    press(Qt::Key_Backspace, "\b");
    EXPECT_EQ(list.filtered(), (QStringList{"two", "three"}));
    EXPECT_EQ(list.selected(), "two");
}

TEST_F(PaletteListTest, OffersNothingStaleWhileLoadingAndKeepsWhatWasTyped)
{
    list.reset({"old"});
    list.beginLoading();
    press(Qt::Key_O, "o");
    EXPECT_FALSE(list.selected());

    list.finishLoading({"new", "other"});
    EXPECT_EQ(list.selected(), "other");
}

TEST_F(PaletteListTest, ShowsOnlyTheNewestOfOverlappingLoads)
{
    backgroundPool()->setMaxThreadCount(2);
    QSemaphore slowDisk;
    Task<> older = list.load([&] {
        slowDisk.acquire();
        return QStringList{"stale"};
    });
    await(list.load([] { return QStringList{"fresh"}; }));
    slowDisk.release();
    await(std::move(older));

    EXPECT_EQ(list.filtered(), QStringList{"fresh"});
}

TEST(PaletteLeadingRow, IsSelectedOnlyByArrowOrWhenNothingMatches)
{
    PaletteList<QString> list(containsIgnoringCase, {.leadingRows = 1});
    list.reset({"one", "two"});
    EXPECT_EQ(list.selected(), "one");
    list.moveSelection(-1);
    EXPECT_FALSE(list.selected());
    list.moveSelection(-1);
    EXPECT_EQ(list.selected(), "two");

    list.setQuery("nothing");
    list.moveSelection(1);
    EXPECT_EQ(list.selectionIndex(), 0);
}

} // namespace
} // namespace orv
