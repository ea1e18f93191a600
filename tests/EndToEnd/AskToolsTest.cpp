#include "Support/EndToEnd.h"
#include "Support/Pictures.h"
#include "Support/StandInService.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>

namespace orv {
namespace {

constexpr auto answers = "/v1/answers";
constexpr auto imageAnswers = "/v1/image-answers";
constexpr auto overlay = "Select a Region";

CannedReply answer(const QString& text)
{
    return CannedReply::json({{"answer", text}});
}

QSize sizeOf(const ReceivedRequest::Part& part)
{
    return QImage::fromData(part.data, "png").size();
}

/// The desktop portal with a file chooser alone, whose user always chooses `answer`, or cancels when it is empty.
class StandInFileChooser : public QDBusVirtualObject {
public:
    explicit StandInFileChooser(VirtualDesktop& desktop)
        : m_desktop(desktop)
    {
        desktop.sessionBus().registerVirtualObject(rootPath, this, QDBusConnection::SubPath);
        desktop.sessionBus().registerService("org.freedesktop.portal.Desktop");
    }
    ~StandInFileChooser() override { m_desktop.sessionBus().unregisterObject(rootPath); }

    QStringList answer;
    QList<QDBusMessage> requests;

private:
    static constexpr auto rootPath = "/org/freedesktop/portal/desktop";

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        if (call.member() == "Get")
            return bus.send(call.createReply(QVariant::fromValue(QDBusVariant(4U))));
        if (call.member() != "OpenFile")
            return bus.send(call.createReply());
        requests.append(call);
        const QString token = qdbus_cast<QVariantMap>(call.arguments()[2])["handle_token"].toString();
        const QString request = QString(rootPath) + "/request/" + call.service().mid(1).replace('.', '_') + '/' + token;
        QStringList uris;
        for (const QString& path : answer)
            uris.append(QUrl::fromLocalFile(path).toString());
        QDBusMessage response = QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
        response << (answer.isEmpty() ? 1U : 0U) << QVariantMap{{"uris", uris}};
        bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        return bus.send(response);
    }

    VirtualDesktop& m_desktop;
};

struct AskTools : EndToEndTest {
    StandInService server;

    AskTools()
    {
        app.environment.insert(server.settings());
        desktop.storeAccessToken("own-token");
        app.start();
    }

    void openAskAI()
    {
        desktop.press("ctrl+alt+k");
        desktop.waitForWindow("Ask AI");
    }

    void ask(const QString& question)
    {
        ASSERT_TRUE(app.sees(Named("Ask ").role("text"), &SeenElement::isFocused));
        desktop.type(question);
        desktop.press("Return");
    }
};

TEST_F(AskTools, AFollowUpCarriesTheHistoryAndALateAnswerNeverShows)
{
    server.answerInTurn(answers, {answer("Lisbon"), answer("Too late").stalled(), answer("A fresh start")});
    openAskAI();
    ask("Capital of Portugal?");
    EXPECT_TRUE(app.sees("Lisbon"));
    desktop.press("ctrl+c");
    EXPECT_TRUE(desktop.clipboardHolds("Lisbon"));

    ask("And Spain?");
    const ReceivedRequest followUp = server.awaitRequest(answers, 1);
    EXPECT_EQ(followUp.body,
              R"({"history":[{"answer":"Lisbon","question":"Capital of Portugal?"}],"question":"And Spain?"})");
    EXPECT_EQ(followUp.header("Authorization"), "Bearer own-token");
    EXPECT_TRUE(app.sees("Thinking…"));

    desktop.press("ctrl+n");
    EXPECT_TRUE(app.sees("Press ↩ to ask"));
    server.release();
    ask("Again");
    EXPECT_TRUE(app.sees("A fresh start"));
    EXPECT_TRUE(app.doesNotSee("Too late"));
    EXPECT_EQ(server.awaitRequest(answers, 2).body, R"({"question":"Again"})");

    desktop.press("ctrl+alt+k");
    desktop.waitForWindowToClose("Ask AI");
    openAskAI();
    EXPECT_TRUE(app.sees("Press ↩ to ask"));
}

TEST_F(AskTools, ImagesAreSnippedPastedAndChosenAndSurviveAFailure)
{
    server.answerInTurn(imageAnswers, {{.status = 500, .body = "Busy"}, answer("Three squares")});
    writeFile(desktop.home("photo.jpg"), encoded(plainImage({30, 30}), "jpeg"));
    openAskAI();
    desktop.type("What are ");
    desktop.setClipboard("these?");
    desktop.press("ctrl+v");
    EXPECT_TRUE(app.seesValue("Ask AI anything…", "What are these?"));

    desktop.press("ctrl+s");
    desktop.waitForWindow(overlay);
    desktop.press("ctrl+alt+k"); // It must not start over.
    desktop.drag({100, 100}, {150, 150});
    desktop.waitForWindow("Ask AI");
    EXPECT_TRUE(app.sees(Named("Press ↩ to ask about your image").exactly()));

    // A 1-bit colour map, which was drawn in black and white stripes.
    const QColor orange(255, 128, 0);
    QImage oneBit(100, 80, QImage::Format_Mono);
    oneBit.setColorTable({orange.rgb(), qRgb(0, 0, 0)});
    oneBit.fill(0);
    desktop.setClipboard(encoded(oneBit), "image/png");
    desktop.press("ctrl+v");
    EXPECT_TRUE(app.sees("Press ↩ to ask about your images"));
    const QRect badge = app.find(Named("Remove").nth(1)).area;
    for (const QPoint inside : {badge.bottomLeft() + QPoint(-8, 4), badge.bottomLeft() + QPoint(-20, 12)})
        EXPECT_EQ(desktop.pixel(inside), orange) << inside.x() << "," << inside.y();

    app.click(Named("Image").role("push button"));
    desktop.waitForWindow("Choose image(s) to attach to your question");
    desktop.type("photo.jpg");
    desktop.press("Return");
    desktop.waitForWindow("Ask AI");
    EXPECT_TRUE(app.sees(Named("Remove").nth(2)));

    desktop.press("Return");
    EXPECT_TRUE(app.sees("Request failed (HTTP 500) Busy"));
    ask(" Retry");
    EXPECT_TRUE(app.sees("Three squares"));

    const QList<ReceivedRequest::Part> parts = server.awaitRequest(imageAnswers, 1).parts();
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[0].data, "What are these? Retry");
    EXPECT_EQ((QList{sizeOf(parts[1]), sizeOf(parts[2]), sizeOf(parts[3])}),
              (QList<QSize>{{50, 50}, {100, 80}, {30, 30}}));
}

TEST_F(AskTools, QtsFileDialogReopensWhereTheLastChoiceWasMade)
{
    writeFile(desktop.home("Shots/first.png"), encoded(plainImage({30, 30})));
    writeFile(desktop.home("Shots/second.png"), encoded(plainImage({20, 20})));
    const QString title = "Choose image(s) to attach to your question";
    openAskAI();
    app.click(Named("Image").role("push button"));
    desktop.waitForWindow(title);
    desktop.type("Shots/first.png");
    desktop.press("Return");
    EXPECT_TRUE(app.sees(Named("Remove")));

    app.click(Named("Image").role("push button"));
    desktop.waitForWindow(title);
    EXPECT_TRUE(app.sees(Named("second.png").in(title)));
    desktop.type("second.png");
    desktop.press("Return");
    EXPECT_TRUE(app.sees(Named("Remove").nth(1)));
}

TEST_F(AskTools, UseTheDesktopsFileChooserWhereOneRuns)
{
    server.answer(imageAnswers, answer("Three squares"));
    StandInFileChooser portal(desktop);
    const QString folder = desktop.home("Shots");
    portal.answer = {folder + "/first.png", folder + "/second.png"};
    writeFile(portal.answer[0], encoded(plainImage({30, 30})));
    writeFile(portal.answer[1], encoded(plainImage({20, 20})));
    const QString title = "Choose image(s) to attach to your question";

    openAskAI();
    app.click(Named("Image").role("push button"));
    EXPECT_TRUE(app.sees(Named("Remove").nth(1)));
    ASSERT_EQ(portal.requests.size(), 1);
    const QDBusMessage first = portal.requests[0];
    EXPECT_TRUE(first.arguments()[0].toString().startsWith("x11:"));
    EXPECT_EQ(first.arguments()[1].toString(), title);
    const auto options = qdbus_cast<QVariantMap>(first.arguments()[2]);
    EXPECT_EQ(options["accept_label"].toString(), "Attach");
    EXPECT_TRUE(options["multiple"].toBool());
    EXPECT_EQ(options["current_folder"].toByteArray(), desktop.home().toUtf8() + '\0');

    // A choice cancelled attaches nothing, and no other dialog opens in its place.
    portal.answer.clear();
    app.click(Named("Image").role("push button"));
    EXPECT_TRUE(eventually([&] { return portal.requests.size() == 2; }));
    const auto again = qdbus_cast<QVariantMap>(portal.requests[1].arguments()[2]);
    EXPECT_EQ(again["current_folder"].toByteArray(), folder.toUtf8() + '\0');
    ask("Shapes?");
    EXPECT_TRUE(app.sees("Three squares"));
    EXPECT_FALSE(desktop.window(title));
    EXPECT_EQ(server.awaitRequest(imageAnswers).parts().size(), 3);
}

TEST_F(AskTools, ImageAskSendsTheSameCaptureWithEachQuestion)
{
    server.answerInTurn(imageAnswers, {answer("A wall"), answer("Green"), answer("Flat")});
    desktop.setWallpaper(plainImage({8, 8}, Qt::green));
    desktop.press("ctrl+alt+i");
    desktop.waitForWindow(overlay);
    desktop.drag({500, 300}, {620, 380});
    desktop.waitForWindow("Image Ask");
    desktop.setWallpaper(plainImage({8, 8}, Qt::blue));

    ask("What is it?");
    EXPECT_TRUE(app.sees("A wall"));
    ask("Its colour?");
    EXPECT_TRUE(app.sees("Green"));
    app.click("Copy Answer");
    EXPECT_TRUE(desktop.clipboardHolds("Green"));
    desktop.press("ctrl+n");
    EXPECT_TRUE(app.sees("Press ↩ to ask about the selected area"));
    ask("Its shape?");
    EXPECT_TRUE(app.sees("Flat"));

    const QList<ReceivedRequest> sent = server.requests(imageAnswers);
    ASSERT_EQ(sent.size(), 3);
    const ReceivedRequest::Part capture = sent[0].part("file");
    EXPECT_EQ(capture.filename, "capture.png");
    EXPECT_EQ(QImage::fromData(capture.data).convertedTo(QImage::Format_ARGB32), plainImage({120, 80}, Qt::green));
    EXPECT_EQ(sent[1].part("file"), capture);
    EXPECT_EQ(sent[2].part("file"), capture);
    EXPECT_EQ(sent[1].part("history").data, R"([{"answer":"A wall","question":"What is it?"}])");
    EXPECT_EQ(sent[2].part("history").data, "");
}

TEST_F(AskTools, ImageAskLeadsBackToTheLauncherFromItsSelectionAndItsPanel)
{
    desktop.press("ctrl+alt+space");
    desktop.waitForWindow("Tool Launcher");
    desktop.type("image ask");
    desktop.press("Return");
    desktop.waitForKeyboardIn(overlay);
    desktop.press("Escape");

    desktop.waitForWindow("Tool Launcher");
    desktop.press("Return");
    desktop.waitForWindow(overlay);
    desktop.press("ctrl+alt+i");
    desktop.drag({100, 100}, {150, 150});
    desktop.waitForWindow("Image Ask");
    desktop.press("Escape");
    desktop.waitForWindow("Tool Launcher");
}

TEST_F(AskTools, AUsedUpQuotaIsExplainedAndShowsInTheUsageWindow)
{
    server.answer(answers,
                  CannedReply::json({{"metric", "answers"}, {"plan", "free"}, {"limit", 20}}, 402).withQuota(20, 0));
    openAskAI();
    ask("One more?");
    EXPECT_TRUE(app.sees("You've used all 20 questions this month on the free plan. Resets next month."));
    desktop.press("Escape");

    app.runAgain();
    app.click("Usage…");
    EXPECT_TRUE(app.sees("20 / 20"));
}

TEST_F(AskTools, MarkupAndAHugeAnswerShowAsPlainText)
{
    const QString markup = R"(<b>bold</b> <img src="%1"> **stars** `code` &amp; [a](b))";
    const QString huge = "START " + QString("many words in a paragraph ").repeated(20'000) + QString(300'000, 'x')
        + QString("\nshort").repeated(40'000);
    server.answerInTurn(answers,
                        {answer(markup.arg(server.url("/pixel").toString())), answer(huge), answer("Still here")});
    openAskAI();

    ask("Markup?");
    EXPECT_TRUE(app.sees(Named(markup.arg(server.url("/pixel").toString())).exactly()));
    ask("More?");
    EXPECT_TRUE(app.sees("START many words"));
    desktop.press("ctrl+c");
    EXPECT_TRUE(desktop.clipboardHolds(huge.toUtf8()));
    ask("Alive?");
    EXPECT_TRUE(
        app.sees("Still here", [](const SeenElement& seen) { return seen.viewport.contains(seen.area.center()); }));
    EXPECT_TRUE(server.requests("/pixel").isEmpty());
}

} // namespace
} // namespace orv
