#include "Tools/AITextTransform/RewriteFlow.h"

#include "Core/Panels/ToastController.h"
#include "Support/ServiceFixture.h"

namespace orv {

using namespace testing;

namespace {

const FocusedWindow editor{.id = 1, .windowClass = "editor"};
const FocusedWindow terminal{.id = 2, .windowClass = "XTerm"};
const FocusedWindow unknown;
const Clipboard::Content earlier{{"text/plain", "earlier"}, {"image/png", "pixels"}};

} // namespace

/// The focused application, with "selected" selected. Like most editors it lets go of the selection (PRIMARY) once
/// the selected text is replaced.
struct Application {
    QString selected = "selected";
    bool isReadOnly = false;
    bool pastes = true;
};

struct RewriteFlowTest : ServiceFixture {
    ToastController& toasts = ToastController::shared();
    AITextTransformSettings& settings = AITextTransformSettings::shared();
    RewriteFlow flow{service, Desktop::shared(), settings, AppPreferences::shared()};
    Application application;
    QString pasted;

    RewriteFlowTest()
    {
        settings.set(&TransformChoices::output, TransformOutput::Replace);
        desktop.keyboard.onPress = [this](Keyboard::Command command) {
            if (command == Keyboard::Command::Copy) {
                if (!application.selected.isEmpty())
                    desktop.clipboard.writeText(application.selected);
                return;
            }
            ASSERT_EQ(command, Keyboard::Command::Paste);
            if (!application.pastes)
                return;
            const QString offered =
                isTerminal(desktop.windows.focused) ? *desktop.clipboard.selection : desktop.clipboard.text();
            Q_EMIT desktop.clipboard.fetched(desktop.windows.focused.id);
            if (!application.isReadOnly)
                replaceSelection(offered);
        };
        desktop.keyboard.onType = [this](const QString& text) {
            if (!application.isReadOnly)
                replaceSelection(text);
        };
    }

    void replaceSelection(const QString& text)
    {
        pasted += desktop.keyboard.typed.isEmpty() ? text : QString();
        application.selected.clear();
        if (!isTerminal(desktop.windows.focused))
            desktop.clipboard.selection.reset();
    }

    Task<> start(const CannedReply& reply, const FocusedWindow& window = editor)
    {
        pasted.clear();
        desktop.keyboard.typed.clear();
        desktop.clipboard.write(earlier);
        desktop.windows.focused = window;
        application = {};
        desktop.clipboard.selection = application.selected;
        server.answer("/v1/text", reply);
        return flow.run({.text = "selected"}, window);
    }

    static CannedReply reply(const QString& text) { return CannedReply::json({{"text", text}}); }

    void expectOnlyCopied(const QString& text)
    {
        EXPECT_EQ(desktop.keyboard.typed + pasted, "");
        EXPECT_EQ(desktop.clipboard.text(), text);
        EXPECT_EQ(toasts.current()->title, "Result copied to clipboard");
    }
};

TEST_F(RewriteFlowTest, SendsEitherAnActionOrAnInstruction)
{
    using enum TextTransformMode;
    server.answer("/v1/text", CannedReply::json({{"text", ""}, {"output", " done "}}));
    const QList<std::pair<TextTransform, QByteArray>> cases{
        {{" a ", Improve}, R"({"action":"improve","text":" a "})"},
        {{"a", EnhancePrompt}, R"({"action":"enhance-prompt","text":"a"})"},
        {{"a", Shorten, "ignored"}, R"({"action":"shorten","text":"a"})"},
        {{"a", FixGrammar}, R"({"action":"fix-grammar","text":"a"})"},
        {{"a", Custom, "in French"}, R"({"instruction":"in French","text":"a"})"},
        {{"a", Custom}, R"({"text":"a"})"},
    };
    for (const auto& [request, body] : cases) {
        EXPECT_EQ(*await(AITextTransformClient::transform(service, request)), " done ");
        EXPECT_EQ(server.requests().last().body, body);
    }
}

TEST_F(RewriteFlowTest, TypesOneLineAndPastesTheRest)
{
    struct Case {
        FocusedWindow window;
        QString reply, typed, pasted;
    };
    const QList<Case> cases{
        {editor, "café 👩‍💻", "café 👩‍💻", ""},
        {terminal, "ls\r\x03\x1b[201~\u009b", "ls[201~", ""},
        {unknown, "one line", "one line", ""},
        {editor, "one\r\ntwo", "", "one\ntwo"},
        {terminal, "a\tb", "", "a\tb"},
    };
    for (const Case& expected : cases) {
        await(start(reply(expected.reply), expected.window));

        EXPECT_EQ(desktop.keyboard.typed, expected.typed);
        EXPECT_EQ(desktop.keyboard.typed.isEmpty() ? pasted : QString(), expected.pasted);
        EXPECT_EQ(desktop.clipboard.content, earlier);
        EXPECT_EQ(toasts.current()->title, "Selection transformed");
    }
}

TEST_F(RewriteFlowTest, CopiesLinesThatATerminalMightRun)
{
    for (const FocusedWindow& window : {terminal, unknown}) {
        await(start(reply("rm -rf build\n"), window));
        expectOnlyCopied("rm -rf build\n");
    }
}

TEST_F(RewriteFlowTest, CopiesWhenTheFocusHasMovedOrKeysFail)
{
    for (const QString text : {"one", "one\ntwo"}) {
        Task<> run = start(reply(text));
        desktop.windows.focused = {.id = 9, .windowClass = "chat"};
        await(std::move(run));
        expectOnlyCopied(text);

        desktop.keyboard.failure = Error{"No keys."};
        await(start(reply(text)));
        expectOnlyCopied(text);
        desktop.keyboard.failure.reset();
    }
}

TEST_F(RewriteFlowTest, CopiesWhenTheApplicationIgnoresThePasteWhoeverElseFetchesIt)
{
    // A clipboard manager reads every copy, even while the application is stopped.
    QObject::connect(&desktop.clipboard, &Clipboard::changed, &desktop.clipboard,
                     [this] { Q_EMIT desktop.clipboard.fetched(99); });
    Task<> run = start(reply("one\ntwo"));
    application.pastes = false;
    await(std::move(run));

    // The old clipboard is not put back: the application may paste once it goes on, and then it gets the rewrite.
    expectOnlyCopied("one\ntwo");
}

TEST_F(RewriteFlowTest, ReplacesOnlyTheTextThatWasSent)
{
    const QList<std::pair<QString, QString>> cases{
        {"another selection", "one"},
        {"", "one"},
        {"another selection", "one\ntwo"},
        {"", "one\ntwo"},
    };
    for (const auto& [selectedMeanwhile, rewrite] : cases) {
        for (const FocusedWindow& window : {editor, terminal}) {
            if (isTerminal(window) && rewrite.contains('\n'))
                continue;
            SCOPED_TRACE((selectedMeanwhile + " / " + window.windowClass).toStdString());
            Task<> run = start(reply(rewrite), window);
            application.selected = selectedMeanwhile;
            desktop.clipboard.selection = selectedMeanwhile.isEmpty() ? std::nullopt : std::optional(selectedMeanwhile);
            await(std::move(run));
            expectOnlyCopied(rewrite);
        }
    }
}

TEST_F(RewriteFlowTest, CopiesWhatAReadOnlyViewLeftAsItWas)
{
    for (const QString rewrite : {"one", "one\ntwo"}) {
        Task<> run = start(reply(rewrite));
        application.isReadOnly = true;
        await(std::move(run));

        EXPECT_EQ(desktop.clipboard.text(), rewrite);
        EXPECT_EQ(toasts.current()->title, "Result copied to clipboard");
    }
}

TEST_F(RewriteFlowTest, KeepsWhatTheUserCopiesMeanwhile)
{
    Task<> run = start(reply("one\ntwo"));
    desktop.clipboard.writeText("during the request");
    await(std::move(run));
    EXPECT_EQ(desktop.clipboard.text(), "during the request");

    QObject::connect(&desktop.clipboard, &Clipboard::fetched, &desktop.clipboard,
                     [&] { desktop.clipboard.writeText("during the paste"); });
    await(start(reply("one\ntwo")));
    EXPECT_EQ(desktop.clipboard.text(), "during the paste");
}

TEST_F(RewriteFlowTest, FollowsTheSettingAsItIsWhenTheReplyComes)
{
    Task<> run = start(reply("result"));
    settings.set(&TransformChoices::output, TransformOutput::Clipboard);
    await(std::move(run));
    expectOnlyCopied("result");

    desktop.clipboard.writeText("something else");
    toasts.current()->onTap();
    EXPECT_EQ(desktop.clipboard.text(), "result");
}

TEST_F(RewriteFlowTest, ASupersededRunLeavesNoTrace)
{
    Task<> waiting = start(reply("first").stalled());
    server.awaitRequest("/v1/text");

    // The second is overtaken at the last moment: its result is on the clipboard, about to be pasted.
    Task<> pasting = start(reply("second\nresult"));
    std::optional<Task<>> last;
    QObject::connect(&desktop.clipboard, &Clipboard::changed, &desktop.clipboard, [&] {
        if (desktop.clipboard.text() == "second\nresult") {
            server.answer("/v1/text", reply("third").stalled());
            last = flow.run({.text = "selected"}, editor);
        }
    });
    await(std::move(waiting));
    await(std::move(pasting));
    EXPECT_EQ(toasts.current()->title, "Transforming…");
    EXPECT_EQ(desktop.clipboard.content, earlier);

    server.awaitRequest("/v1/text", 2);
    server.release();
    await(std::move(*last));
    EXPECT_EQ(desktop.keyboard.typed + pasted, "third");
}

TEST_F(RewriteFlowTest, AFailureChangesNothing)
{
    const QList<std::pair<CannedReply, QString>> cases{
        {{.status = 500, .body = "down"}, "Request failed (HTTP 500) down"},
        {reply("\a"), R"(No text in response: {"text":"\u0007"})"},
    };
    for (const auto& [answer, message] : cases) {
        await(start(answer));

        EXPECT_EQ(toasts.current()->detail, message);
        EXPECT_EQ(desktop.keyboard.typed + pasted, "");
        EXPECT_EQ(desktop.clipboard.content, earlier);
    }
}

} // namespace orv
