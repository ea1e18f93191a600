#include "Support/Desktop/Editor.h"
#include "Support/EndToEnd.h"
#include "Support/Pictures.h"
#include "Support/StandInService.h"

namespace orv {
namespace {

constexpr auto hotkey = "ctrl+alt+backslash";
constexpr auto picker = "Transform selected text";
constexpr auto path = "/v1/text";

struct AITextTransform : EndToEndTest {
    StandInService server;

    AITextTransform()
    {
        app.environment.insert(server.settings());
        app.seed("AITextTransform/settings.json", R"({"output":"replace"})");
        app.start();
    }

    static CannedReply rewrite(const QString& text) { return CannedReply::json({{"text", text}}); }

    void transform(const QString& keysInPicker)
    {
        desktop.press(hotkey);
        desktop.waitForWindow(picker);
        desktop.press(keysInPicker);
    }

    void selectFirstWordIn(const Terminal& terminal)
    {
        const QPoint word = desktop.waitForWindow(terminal.title()).area.topLeft() + QPoint(12, 8);
        // A busy terminal may not have drawn the word yet, or may take the two clicks for single ones.
        waitUntil("the word is selected", [&] {
            desktop.doubleClick(word);
            return eventually([this] { return selection() == "teh"; }, 1s);
        });
    }

    QByteArray selection() { return desktop.run({"sh", "-c", "xclip -o -selection primary; true"}); }
};

TEST_F(AITextTransform, ReplacesTheSelectionInAnEditorAndLeavesTheClipboardAsItWas)
{
    server.answerInTurn(path, {rewrite("Café déjà vu 🎉\nnaïve 👩‍💻"), rewrite("Ünï 🎉 line")});
    const QByteArray png = encoded(plainImage({20, 20}));
    desktop.setClipboard(png, "image/png");
    Editor editor(desktop, "before\n teh cafe\nafter\n");

    desktop.press("Down shift+End");
    transform("Up Up Return");
    EXPECT_TRUE(app.sees("Selection transformed"));
    EXPECT_TRUE(editor.holds("before\nCafé déjà vu 🎉\nnaïve 👩‍💻\nafter\n"));
    EXPECT_EQ(server.awaitRequest(path).body, R"({"action":"fix-grammar","text":" teh cafe"})");
    EXPECT_EQ(desktop.clipboard("image/png"), png);

    // One line is typed, this time after an instruction of the user's own.
    desktop.press("ctrl+Home shift+End");
    transform("Up Return");
    desktop.waitForWindow("Custom transform");
    desktop.type(" louder");
    desktop.press("Return");
    desktop.type("please ");
    desktop.press("ctrl+Return");
    EXPECT_TRUE(app.sees("Ünï 🎉 line"));
    EXPECT_TRUE(editor.holds("Ünï 🎉 line\nCafé déjà vu 🎉\nnaïve 👩‍💻\nafter\n"));
    EXPECT_EQ(server.awaitRequest(path, 1).body, R"({"instruction":"louder\nplease","text":"before"})");
    EXPECT_EQ(desktop.clipboard("image/png"), png);
}

TEST_F(AITextTransform, NeitherInterruptsNorRunsAnythingInATerminal)
{
    const QString job = desktop.home("job");
    Terminal terminal(desktop, "echo teh; stty -icanon; cat </dev/tty >\"$1\" & echo $$ >" + job + "; exec sleep 600");
    waitUntil("the job runs", [&] { return contentsOf(job).endsWith('\n'); });
    server.answerInTurn(path, {rewrite("touch ran\n"), rewrite("the\r\x03")});
    selectFirstWordIn(terminal);

    transform("Return");
    EXPECT_TRUE(app.sees("Result copied to clipboard"));
    EXPECT_TRUE(desktop.clipboardHolds("touch ran\n"));
    EXPECT_EQ(server.awaitRequest(path).json().value("text"), "teh");

    terminal.waitForFocus();
    transform("Return");
    EXPECT_TRUE(app.sees("Selection transformed"));
    EXPECT_TRUE(terminal.receives("the"));
    EXPECT_TRUE(contentsOf("/proc/" + contentsOf(job).trimmed() + "/stat").contains("(sleep) S"));
}

TEST_F(AITextTransform, FromTheLauncherItReadsTheWindowBehindAndEscapeLeadsBack)
{
    server.answer(path, rewrite("the"));
    Terminal terminal(desktop, "echo teh; stty -icanon; exec cat >\"$1\"");
    selectFirstWordIn(terminal);

    desktop.press("ctrl+alt+space");
    desktop.waitForWindow("Tool Launcher");
    desktop.type("transform");
    desktop.press("Return");
    desktop.waitForWindow(picker);
    desktop.press("Escape");
    desktop.waitForWindow("Tool Launcher");
    desktop.press("Return");
    desktop.waitForWindow(picker);
    desktop.press("Return");

    EXPECT_TRUE(terminal.receives("the"));
}

TEST_F(AITextTransform, NeverSendsTextThatIsSelectedElsewhere)
{
    desktop.setClipboard("a copied secret");
    Editor editor(desktop, "a selected secret");
    desktop.press("ctrl+a");
    waitUntil("the text is selected", [&] { return selection() == "a selected secret"; });
    Terminal terminal(desktop);

    desktop.press(hotkey);
    EXPECT_TRUE(app.sees("Highlight text in any app, then press Ctrl+Alt+\\"));
    desktop.type("x");
    EXPECT_TRUE(terminal.receives("x"));
    EXPECT_TRUE(server.requests(path).isEmpty());
}

TEST_F(AITextTransform, CopiesTheResultWhenTheUserHasMovedOn)
{
    server.answer(path, rewrite("too late").stalled());
    desktop.setClipboard("earlier");
    Editor editor(desktop, "words");
    desktop.press("ctrl+a");

    transform("Escape");
    editor.waitForFocus();
    EXPECT_TRUE(desktop.clipboardHolds("earlier"));

    desktop.press(hotkey);
    app.click("Shorten Text");
    EXPECT_EQ(server.awaitRequest(path).json().value("action"), "shorten");
    Terminal terminal(desktop);
    server.release();

    EXPECT_TRUE(app.sees("Result copied to clipboard"));
    EXPECT_TRUE(desktop.clipboardHolds("too late"));
    EXPECT_EQ(terminal.received(), "");
}

TEST_F(AITextTransform, ReplacesOnlyTheTextThatWasSent)
{
    Editor editor(desktop, "alpha beta gamma delta");
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        server.answer(path, rewrite(QString("REWRITE %1").arg(run)).stalled());
        desktop.press("ctrl+Home ctrl+shift+Right");
        waitUntil("alpha is selected", [&] { return selection() == "alpha"; });
        transform("Return");
        EXPECT_EQ(server.awaitRequest(path, run).json().value("text"), "alpha");

        // The user goes on working while the model answers.
        editor.waitForFocus();
        desktop.press("ctrl+End ctrl+shift+Left");
        waitUntil("delta is selected", [&] { return selection() == "delta"; });
        server.release();

        EXPECT_TRUE(desktop.clipboardHolds(QString("REWRITE %1").arg(run).toUtf8()));
        EXPECT_TRUE(app.sees("Result copied to clipboard"));
        EXPECT_TRUE(editor.holds("alpha beta gamma delta"));
    }
}

/// A program that reads the clipboard every 0.4 s, and real clipboard managers, which read every copy.
struct ClipboardReader {
    QString name;
    QStringList command;
};

struct AITextTransformBesideAClipboardReader : AITextTransform, testing::WithParamInterface<ClipboardReader> {};

INSTANTIATE_TEST_SUITE_P(
    , AITextTransformBesideAClipboardReader,
    testing::Values(ClipboardReader{"Poller",
                                    {"sh", "-c",
                                     "while :; do xclip -o -selection clipboard >/dev/null 2>&1; sleep 0.4; done"}},
                    ClipboardReader{"Clipman", {"xfce4-clipman"}}, ClipboardReader{"CopyQ", {"copyq"}}),
    [](const testing::TestParamInfo<ClipboardReader>& info) { return info.param.name.toStdString(); });

TEST_P(AITextTransformBesideAClipboardReader, GivesAStoppedEditorAllOfTheRewriteOrNoneOfIt)
{
    desktop.start(GetParam().command);
    desktop.setClipboard("KEEP");
    Editor editor(desktop, "original words");
    const QStringList rewrites{"Café déjà vu — naïve ✓ end", "plain words", "two\nlines"};
    for (qsizetype run = 0; run < rewrites.size(); ++run) {
        SCOPED_TRACE(rewrites[run].toStdString());
        server.answer(path, rewrite(rewrites[run]).stalled());
        desktop.press("ctrl+a");
        transform("Return");
        server.awaitRequest(path, run);
        editor.waitForFocus();
        editor.stop();
        server.release();

        EXPECT_TRUE(desktop.clipboardHolds(rewrites[run].toUtf8()));
        EXPECT_TRUE(app.sees("Result copied to clipboard"));
        editor.resume();
        EXPECT_TRUE(editor.holds("original words"));
        EXPECT_TRUE(desktop.clipboardHolds(rewrites[run].toUtf8()));
    }

    // Stopped for a moment only, it gets the whole of it, and the clipboard is put back once the editor has pasted.
    desktop.setClipboard("KEEP");
    qsizetype sent = rewrites.size();
    for (const QString& result : {QString("Ünï 🎉 line"), QString("Ünï 🎉\nlines")}) {
        SCOPED_TRACE(result.toStdString());
        server.answer(path, rewrite(result).stalled());
        desktop.press("ctrl+a");
        transform("Return");
        server.awaitRequest(path, sent++);
        editor.waitForFocus();
        editor.stop();
        server.release();
        editor.resume();
        EXPECT_TRUE(app.sees(result.section('\n', -1))); // In the toast, not the one before.
        EXPECT_TRUE(app.sees("Selection transformed"));
        EXPECT_TRUE(editor.holds(result.toUtf8()));
        EXPECT_TRUE(desktop.clipboardHolds("KEEP"));
    }
}

TEST_F(AITextTransform, CopiesWhatAReadOnlyViewCannotTake)
{
    writeFile(desktop.home("notes.txt"), "alpha beta\n");
    desktop.start({"zenity", "--text-info", "--title", "Notes", "--filename", desktop.home("notes.txt")});
    desktop.waitForWindow("Notes");
    const QStringList rewrites{"one line", "two\nlines"};
    for (qsizetype run = 0; run < rewrites.size(); ++run) {
        server.answer(path, rewrite(rewrites[run]));
        desktop.press("ctrl+a");
        waitUntil("the text is selected", [&] { return selection() == "alpha beta\n"; });
        transform("Return");
        server.awaitRequest(path, run);

        EXPECT_TRUE(desktop.clipboardHolds(rewrites[run].toUtf8()));
        EXPECT_TRUE(app.sees("Result copied to clipboard"));
    }
}

TEST_F(AITextTransform, TestConnectionSendsARealRewrite)
{
    server.answer(path, rewrite("I have three cats."));
    desktop.press("ctrl+alt+t");
    app.click("AI Text Transform");
    app.click("Test Connection");

    EXPECT_TRUE(app.sees("→ I have three cats."));
    EXPECT_EQ(server.awaitRequest(path).body, R"({"action":"fix-grammar","text":"i has three cat"})");
}

} // namespace
} // namespace orv
