#include "Tools/AITextTransform/CustomInstructionController.h"

#include "Core/Panels/PalettePanel.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QTest>

namespace orv {
namespace {

struct CustomInstructionControllerTest : testing::Test {
    CustomInstructionController controller;

    /// Where the typing goes: the editor, once it has the keyboard.
    static QWidget* editor()
    {
        QWidget* focused = nullptr;
        EXPECT_TRUE(eventually([&] {
            focused = PalettePanel::frontmost() ? PalettePanel::frontmost()->focusWidget() : nullptr;
            return focused && focused->inherits("QPlainTextEdit");
        }));
        return focused;
    }

    static void type(const QString& text)
    {
        for (const QChar character : text) {
            if (character == '\n')
                QTest::keyClick(editor(), Qt::Key_Return);
            else
                QTest::keyClicks(editor(), QString(character));
        }
    }

    static void submit() { QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier); }
};

TEST_F(CustomInstructionControllerTest, HandsBackTheInstructionTrimmedWithItsInnerLines)
{
    Task<std::optional<QString>> instruction = controller.ask();
    type("  make it\nshorter  \n");
    submit();
    EXPECT_EQ(await(std::move(instruction)), "make it\nshorter");

    // Every opening starts empty.
    instruction = controller.ask();
    type("again");
    submit();
    EXPECT_EQ(await(std::move(instruction)), "again");
}

TEST_F(CustomInstructionControllerTest, NothingButBlanksOrLineBreaksIsNoInstruction)
{
    Task<std::optional<QString>> instruction = controller.ask();
    type("   ");
    submit();
    EXPECT_FALSE(instruction.isReady()); // Blanks alone cannot be submitted.
    EXPECT_EQ(await(controller.ask()), std::nullopt); // A second caller is turned away while it is open.
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(await(std::move(instruction)), std::nullopt);

    instruction = controller.ask();
    type("\n \n");
    submit();
    EXPECT_EQ(await(std::move(instruction)), std::nullopt);
}

} // namespace
} // namespace orv
