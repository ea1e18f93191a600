#include "Core/Panels/PaletteList.h"

#include "Core/Text/Strings.h"
#include "Support/Testing.h"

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

} // namespace
} // namespace orv
