#include "Support/EndToEnd.h"

#include "Support/Desktop/FileManager.h"

#include <QJsonArray>

#include <csignal>

namespace orv {
namespace {

struct FrequentCLIs : EndToEndTest {
    Terminal terminal{desktop};

    void SetUp() override { app.start(); }

    void openPalette()
    {
        desktop.press("ctrl+alt+Return");
        desktop.waitForWindow("Frequent CLIs");
    }

    QStringList saved(const QString& key) const
    {
        QStringList values;
        for (const auto& command : QJsonDocument::fromJson(contentsOf(app.data("FrequentCLIs/commands.json"))).array())
            values.append(command.toObject().value(key).toVariant().toString());
        return values;
    }
};

TEST_F(FrequentCLIs, ClosesWithoutTypingAndGivesTheKeyboardBack)
{
    openPalette();
    desktop.type("zz");
    desktop.press("Return");
    EXPECT_TRUE(app.sees("No matching commands"));
    desktop.press("Escape");
    terminal.waitForFocus();

    openPalette();
    desktop.press("ctrl+alt+Return");
    terminal.waitForFocus();

    // The margin around the card lets clicks through to the window below.
    openPalette();
    desktop.click(desktop.window(terminal.title())->area.topLeft() + QPoint(5, 5));
    desktop.waitForWindowToClose("Frequent CLIs");
    terminal.waitForFocus();

    openPalette();
    app.click("Codex — YOLO");
    EXPECT_TRUE(terminal.receives("codex --yolo"));
}

TEST_F(FrequentCLIs, TypesNothingIntoAStoppedTerminalAndCopiesTheCommand)
{
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        desktop.setClipboard("earlier");
        terminal.stop();
        openPalette();
        desktop.press("Return");

        EXPECT_TRUE(desktop.clipboardHolds("claude --dangerously-skip-permissions"));
        EXPECT_TRUE(app.sees("Couldn't type the command — copied it instead"));
        EXPECT_TRUE(app.sees("The focused application does not respond."));
        terminal.resume();
        desktop.type("x");
        EXPECT_TRUE(terminal.receives(QString(run + 1, 'x')));
    }
}

/// A desktop may hand the keyboard to another window of Orv's when a palette closes, as GNOME and KWin do to the
/// welcome that Orv shows at each start until the portal remembers the consent. Here it is the editor, which the user
/// was in.
TEST_F(FrequentCLIs, IsNotTypedIntoAWindowOfOrvsOwnButCopied)
{
    openPalette();
    desktop.press("Down ctrl+e");
    desktop.waitForWindow("Orv");
    const Named field = Named("Command").exactly().nth(1);
    EXPECT_TRUE(app.sees(field, &SeenElement::isFocused));

    openPalette();
    desktop.press("Return");
    desktop.waitForWindowToClose("Frequent CLIs");
    desktop.waitForWindow("Orv");
    EXPECT_TRUE(app.sees("Couldn't type the command — copied it instead"));
    EXPECT_TRUE(desktop.clipboardHolds("claude --dangerously-skip-permissions"));
    EXPECT_TRUE(app.seesValue(field, "codex --yolo"));
    EXPECT_TRUE(app.logs("a window of Orv's own had the keyboard"));

    terminal.focus();
    openPalette();
    desktop.press("Return");
    EXPECT_TRUE(terminal.receives("claude --dangerously-skip-permissions"));
    EXPECT_EQ(saved("command"), (QStringList{"claude --dangerously-skip-permissions", "codex --yolo"}));
}

TEST_F(FrequentCLIs, AnEditIsSavedEvenWhenOrvQuitsAtOnce)
{
    openPalette();
    desktop.press("Down ctrl+e");
    desktop.waitForWindow("Orv");
    EXPECT_TRUE(app.sees("codex --yolo", &SeenElement::isFocused));

    desktop.type(" resume");
    desktop.press("Return");
    EXPECT_TRUE(app.sees("codex --yolo resume", [](const SeenElement& field) { return !field.isFocused; }));
    app.quit();

    EXPECT_EQ(saved("command").last(), "codex --yolo resume");
}

TEST_F(FrequentCLIs, APasteIntoTheEditorFromAFrozenClipboardOwnerHoldsUpNothingAndPastesNothing)
{
    Process& owner = desktop.start({"xclip", "-quiet", "-selection", "clipboard"}, "held");
    ASSERT_TRUE(desktop.clipboardHolds("held"));
    owner.signal(SIGSTOP);

    openPalette();
    desktop.press("Down ctrl+e");
    desktop.waitForWindow("Orv");
    EXPECT_TRUE(app.sees("codex --yolo", &SeenElement::isFocused));
    desktop.press("ctrl+v");
    desktop.type(" resume");
    EXPECT_TRUE(app.seesValue(Named("Command").exactly().nth(1), "codex --yolo resume"));
    desktop.press("Return");
    EXPECT_TRUE(eventually([&] { return saved("command").value(1) == "codex --yolo resume"; }));

    terminal.focus();
    openPalette();
    owner.signal(SIGCONT);
    desktop.press("Down Return");
    EXPECT_TRUE(terminal.receives("codex --yolo resume"));
}

TEST_F(FrequentCLIs, TextDroppedOnTheEditorFromAProgramThatHangsHoldsUpNothing)
{
    openPalette();
    desktop.press("Down ctrl+e");
    desktop.waitForWindow("Orv");
    const Named field = Named("Command").exactly().nth(1);

    FileManager(desktop, {"--text=dropped"}).dropOn(app.locate(field));
    EXPECT_TRUE(app.sees(field, [](const SeenElement& seen) {
        return seen.value.contains("dropped") && QString(seen.value).remove("dropped") == "codex --yolo";
    }));

    FileManager frozen(desktop, {"--text=held", "--freeze"});
    frozen.dragTo(app.locate(field));
    frozen.dropAndFreeze();
    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("Escape");
    // Taken as a copy, so that the program deletes nothing that a reading that gives up never inserts.
    EXPECT_TRUE(frozen.thaw().contains("ended: copied"));
}

/// A fast typist's keys follow the hot key within a few milliseconds, before the palette is on the screen.
TEST_F(FrequentCLIs, EveryKeyTypedAtOnceAfterTheHotKeyIsThePalettes)
{
    const auto entry = [](const QString& title, const QString& command) {
        return QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                           {"title", title},
                           {"command", command},
                           {"pressReturn", true}};
    };
    app.quit();
    app.seed("FrequentCLIs/commands.json",
             QJsonDocument(QJsonArray{entry("q only", "echo q"), entry("xq both", "echo xq")}).toJson());
    app.start();
    terminal.waitForFocus();

    // A key lost to the window below, or taken by the palette before its filter, would type the other row.
    QString typed;
    for (int run = 1; run <= 20; ++run) {
        SCOPED_TRACE(run);
        desktop.press("ctrl+alt+Return x q Return");
        typed += "echo xq\n";
        ASSERT_TRUE(terminal.receives(typed));
        desktop.waitForWindowToClose("Frequent CLIs");
        terminal.waitForFocus();
    }

    // Pressed again at once, the hot key closes the palette, and what follows is the terminal's.
    desktop.press("ctrl+alt+Return ctrl+alt+Return z Return");
    typed += "z\n";
    EXPECT_TRUE(terminal.receives(typed));
    EXPECT_FALSE(desktop.window("Frequent CLIs"));
}

TEST_F(FrequentCLIs, CommandsAreAddedReorderedAndRemovedInTheEditor)
{
    desktop.press("ctrl+alt+t");
    desktop.waitForWindow("Settings");
    app.click("Add a command");
    EXPECT_TRUE(app.sees(Named("Command").exactly().nth(2), &SeenElement::isFocused));
    desktop.type("make");
    app.click(Named("Press Return after inserting").nth(2));

    const QPoint toHandle(-30, 0);
    desktop.drag(app.locate(Named("Choose an icon").nth(2)) + toHandle, app.locate("Choose an icon") + toHandle);
    EXPECT_TRUE(eventually([&] { return saved("command").value(0) == "make"; }));

    app.click("codex --yolo");
    app.click("Remove the selected command");
    EXPECT_TRUE(eventually([&] { return saved("title") == QStringList{"New Command", "Claude — skip permissions"}; }));

    // A row that holds the focus itself, not one of its fields, goes with either key that deletes.
    desktop.click(app.locate(Named("Choose an icon").nth(1)) + toHandle);
    EXPECT_TRUE(app.sees("Remove the selected command", &SeenElement::isEnabled));
    desktop.press("BackSpace");
    EXPECT_TRUE(eventually([&] { return saved("title") == QStringList{"New Command"}; }));
    app.click("make");
    EXPECT_TRUE(app.sees("make", &SeenElement::isFocused));
    desktop.press("BackSpace");
    EXPECT_TRUE(app.sees(Named("mak").exactly()));
    EXPECT_EQ(saved("title"), QStringList{"New Command"});
    desktop.type("e");

    terminal.focus();
    openPalette();
    desktop.press("Return");
    EXPECT_TRUE(terminal.receives("make\n"));
}

} // namespace
} // namespace orv
