#include "Tools/Shared/ChoicePicker.h"

#include "Core/Panels/PalettePanel.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QTest>

namespace orv {
namespace {

struct ChoicePickerTest : testing::Test {
    ChoicePicker<char> picker{{"list.bullet", "Pick a letter"},
                              {460, 240},
                              {{'a', {"a.circle", "A"}}, {'b', {"b.circle", "B"}}, {'c', {"c.circle", "C"}}}};

    static void press(const QList<Qt::Key>& keys)
    {
        for (const Qt::Key key : keys)
            QTest::keyClick(PalettePanel::frontmost(), key);
    }

    std::optional<char> pick(const QList<Qt::Key>& keys)
    {
        Task<std::optional<char>> choice = picker.choose();
        press(keys);
        return await(std::move(choice));
    }
};

TEST_F(ChoicePickerTest, EveryOpeningStartsOnTheFirstRowAndTheArrowsWrap)
{
    EXPECT_EQ(pick({Qt::Key_Up, Qt::Key_Return}), 'c');
    EXPECT_EQ(pick({Qt::Key_Return}), 'a');
    EXPECT_EQ(pick({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}), 'b');
    EXPECT_EQ(pick({Qt::Key_Escape}), std::nullopt);
}

TEST_F(ChoicePickerTest, TakesNoTypingAndOnlyOneCallerAtATime)
{
    Task<std::optional<char>> first = picker.choose();
    press({Qt::Key_Down, Qt::Key_C, Qt::Key_3, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Delete});
    EXPECT_EQ(await(picker.choose()), std::nullopt);
    press({Qt::Key_Return});
    EXPECT_EQ(await(std::move(first)), 'b');
}

} // namespace
} // namespace orv
