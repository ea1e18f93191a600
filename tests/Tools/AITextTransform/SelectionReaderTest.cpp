#include "Tools/AITextTransform/SelectionReader.h"

#include "Support/Fakes.h"
#include "Support/Testing.h"

namespace orv {

using namespace testing;

struct SelectionReaderTest : Test {
    const Clipboard::Content earlier{
        {"text/plain", "earlier"}, {"text/html", "<b>earlier</b>"}, {"image/png", "pixels"}};
    FakeDesktop& desktop = FakeDesktop::shared();
    SelectionReader reader{Desktop::shared()};

    SelectionReaderTest() { desktop.clipboard.write(earlier); }

    void selectInEditor(const Clipboard::Content& content)
    {
        desktop.keyboard.onPress = [this, content](Keyboard::Command) { desktop.clipboard.write(content); };
    }

    std::optional<QString> read()
    {
        const std::optional<Selection> selection = *await(reader.readSelectedText());
        return selection ? std::optional(selection->text) : std::nullopt;
    }
};

TEST_F(SelectionReaderTest, CopiesTheSelectionUntrimmedAndPutsEveryFormatBack)
{
    selectInEditor({{"text/plain", "  some text\n"}});

    EXPECT_EQ(read(), "  some text\n");
    EXPECT_THAT(desktop.keyboard.pressed, ElementsAre(Keyboard::Command::Copy));
    EXPECT_EQ(desktop.clipboard.content, earlier);
}

TEST_F(SelectionReaderTest, NeverTakesOlderTextForTheSelection)
{
    desktop.clipboard.selection = "highlighted long ago";
    EXPECT_EQ(read(), std::nullopt);

    for (const auto& copied : {Clipboard::Content{{"text/plain", " \n\t"}}, Clipboard::Content{{"image/png", "x"}}}) {
        selectInEditor(copied);
        EXPECT_EQ(read(), std::nullopt);
        EXPECT_EQ(desktop.clipboard.content, earlier);
    }
}

TEST_F(SelectionReaderTest, SendsNoKeyToATerminal)
{
    desktop.windows.focused = {.id = 7, .windowClass = "XTerm"};
    EXPECT_EQ(read(), std::nullopt);

    desktop.clipboard.selection = "highlighted";
    EXPECT_EQ(read(), "highlighted");
    EXPECT_THAT(desktop.keyboard.pressed, IsEmpty());
}

TEST_F(SelectionReaderTest, TrustsOnlyTheCopyKeyWhereTheWindowIsUnknown)
{
    desktop.windows.focused = {};
    desktop.clipboard.selection = "from who knows where";
    selectInEditor({{"text/plain", "copied"}});

    EXPECT_EQ(read(), "copied");
}

TEST_F(SelectionReaderTest, ReportsAKeyThatCannotBePressed)
{
    desktop.keyboard.failure = Error{"No keys."};

    EXPECT_EQ(await(reader.readSelectedText()).error().message, "No keys.");
}

} // namespace orv
