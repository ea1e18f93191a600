#include "Tools/Shared/Conversation/QuestionClient.h"

#include "Base/AppPaths.h"
#include "Core/Storage/Json.h"
#include "Support/ServiceFixture.h"

namespace orv {
namespace {

constexpr auto answers = "/v1/answers";
constexpr auto imageAnswers = "/v1/image-answers";

struct QuestionClientTest : ServiceFixture {
    const QList<ClipboardImage> oneImage{ClipboardImage::png("pixels", "capture.png")};

    /// The answer, or else the message of the failure.
    QString outcomeOf(const Question& question) { return outcome(await(QuestionClient::ask(service, question))); }

    static QString outcome(const Result<QString>& answer) { return answer ? *answer : answer.error().message; }
};

TEST_F(QuestionClientTest, BothKindsOfQuestionReadTheAnswerByTheSameRule)
{
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"answer":"","text":"from text"})", "from text"},
        {R"({"answer":5,"result":" from result\n"})", " from result\n"},
        {R"({"response":"last","answer":"first"})", "first"},
        {R"({"data":{"answer":"nested"}})", "nested"},
        {R"({"data":"flat"})", R"(No answer in response: {"data":"flat"})"},
        {R"({"data":{"answer":""}})", R"(No answer in response: {"data":{"answer":""}})"},
        {R"({"message":"hi"})", R"(No answer in response: {"message":"hi"})"},
        {"  plain words\n", "plain words"},
        {R"(["a"])", R"(["a"])"},
        {"", "No answer in response: "},
    };
    for (const auto& [body, expected] : cases) {
        server.answer(answers, {200, body});
        server.answer(imageAnswers, {200, body});
        EXPECT_EQ(outcomeOf({.text = "q"}), expected) << body.toStdString();
        EXPECT_EQ(outcomeOf({.text = "q", .images = oneImage}), expected) << body.toStdString();
    }
}

TEST_F(QuestionClientTest, AFollowUpCarriesEveryExchangeUnchanged)
{
    server.answer(answers, CannedReply::json({{"answer", "a"}}));
    server.answer(imageAnswers, CannedReply::json({{"answer", "a"}}));
    const QList<AskExchange> history{
        {.question = R"(Say "hi" \ there)", .answer = "Line one\nLine two"},
        {.question = "Ça va? 🎉", .answer = "Très bien — 谢谢"},
    };
    QJsonArray expected;
    for (const AskExchange& exchange : history)
        expected.append(QJsonObject{{"question", exchange.question}, {"answer", exchange.answer}});

    std::ignore = outcomeOf({.text = "first"});
    std::ignore = outcomeOf({.text = "first", .images = oneImage});
    EXPECT_FALSE(server.requests(answers).last().json().contains("history"));
    EXPECT_EQ(server.requests(imageAnswers).last().part("history").name, QString());

    std::ignore = outcomeOf({.text = "again", .history = history});
    std::ignore = outcomeOf({.text = "again", .history = history, .images = oneImage});
    EXPECT_EQ(server.requests(answers).last().json().value("history").toArray(), expected);
    const QByteArray historyField = server.requests(imageAnswers).last().part("history").data;
    EXPECT_FALSE(historyField.contains('\n'));
    EXPECT_EQ(parseJson(historyField).toArray(), expected);
    EXPECT_EQ(AskExchange::historyJSON({}), std::nullopt);
}

TEST_F(QuestionClientTest, ImagesGoAsNumberedPNGsToTheirOwnEndpointAndQuota)
{
    server.answer(imageAnswers, CannedReply{500, "Busy"}.withQuota(30, 12));
    const QList<ClipboardImage> images = ClipboardImage::numberedPNGs({"one", "two", "three"}, "attachment");

    EXPECT_EQ(outcomeOf({.text = "What?", .images = images}), "Request failed (HTTP 500) Busy");
    const ReceivedRequest sent = server.awaitRequest(imageAnswers);
    EXPECT_EQ(sent.header("Authorization"), QByteArray("Bearer ") + accessToken);
    const QList<ReceivedRequest::Part> expected{
        {.name = "question", .data = "What?"},
        {"file", "attachment-1.png", "image/png", "one"},
        {"files", "attachment-2.png", "image/png", "two"},
        {"files", "attachment-3.png", "image/png", "three"},
    };
    EXPECT_EQ(sent.parts(), expected);
    EXPECT_EQ(service.quota().metrics().value("image_answers").used, 18);
    EXPECT_TRUE(server.requests(answers).isEmpty());
}

TEST_F(QuestionClientTest, QuestionsWithImagesFollowImageAsksOverrideButNeverSendItsToken)
{
    const auto redirect = [this](const QString& folder, const QString& path) {
        const QJsonObject config{{"endpoint", server.url(path).toString()}, {"token", "not for questions"}};
        writeFile(AppPaths::data(folder + "/config.json"), printJson(config));
    };
    redirect("QuickQuestion", "/asked");
    redirect("ImageAsk", "/shown");
    server.answer("/asked", CannedReply::json({{"answer", "asked"}}));
    server.answer("/shown", CannedReply::json({{"answer", "shown"}}));

    EXPECT_EQ(outcomeOf({.text = "q"}), "asked");
    EXPECT_EQ(outcomeOf({.text = "q", .images = oneImage}), "shown");
    for (const QString path : {"/asked", "/shown"})
        EXPECT_EQ(server.awaitRequest(path).header("Authorization"), QByteArray("Bearer ") + accessToken);

    // Nobody signed in: the questions still go, without a token.
    desktop.keyring.secrets.clear();
    EXPECT_EQ(outcomeOf({.text = "q", .images = oneImage}), "shown");
    EXPECT_FALSE(server.awaitRequest("/shown", 1).headers.contains("authorization"));
}

} // namespace
} // namespace orv
