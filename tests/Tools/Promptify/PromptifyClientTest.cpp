#include "Tools/Promptify/PromptifyClient.h"

#include "Support/ServiceFixture.h"

namespace orv {
namespace {

constexpr auto path = "/ai-prompt";

struct PromptifyClientTest : ServiceFixture {
    const ClipboardImage image = ClipboardImage::png("pixels", "clipboard.png");

    QString outcomeOf(PromptMode mode = PromptMode::General)
    {
        const Result<QString> prompt = await(PromptifyClient::reverseEngineer(service, image, mode));
        return prompt ? *prompt : prompt.error().message;
    }
};

TEST_F(PromptifyClientTest, ReadsThePromptByItsKeysAndQuotesAnyOtherReply)
{
    const std::pair<CannedReply, QString> cases[] = {
        {{200, " \n A prompt \n"}, "A prompt"},
        {{200, R"({"prompt":"","text":"from text"})"}, "from text"},
        {{200, R"({"prompt":3,"description":"from description"})"}, "from description"},
        {{200, R"({"result":"last","prompt":"first"})"}, "first"},
        {{200, R"({"prompt":"  "})"}, "  "},
        {{200, R"({"data":{"prompt":"nested"}})"}, "nested"},
        {{200, R"({"data":{"text":"no"}})"}, R"(No prompt in response: {"data":{"text":"no"}})"},
        {{200, R"(["x"] )"}, R"(["x"])"},
        {{200, "{}"}, "No prompt in response: {}"},
        {{200, ""}, "No prompt in response: "},
        {{500, ""}, "Processing failed (HTTP 500) "},
        {{402, R"({"metric":"text","plan":"free","limit":20})"},
         R"(Processing failed (HTTP 402) {"metric":"text","plan":"free","limit":20})"},
    };
    for (const auto& [reply, expected] : cases) {
        server.answer(path, reply.withQuota(20, 0));
        EXPECT_EQ(outcomeOf(), expected) << reply.body.toStdString();
    }
    // The prompt is no metered request, whatever the reply's headers say.
    EXPECT_TRUE(service.quota().metrics().isEmpty());
}

TEST_F(PromptifyClientTest, SendsTheStyleAndTheImageWithTheServiceToken)
{
    server.answer(path, CannedReply::json({{"prompt", "p"}}));
    for (const PromptMode mode : {PromptMode::UI, PromptMode::General, PromptMode::Image})
        EXPECT_EQ(outcomeOf(mode), "p");

    const QList<ReceivedRequest> sent = server.requests(path);
    ASSERT_EQ(sent.size(), 3);
    QStringList modes;
    for (const ReceivedRequest& request : sent) {
        modes << request.part("mode").data;
        EXPECT_EQ(request.part("file"), (ReceivedRequest::Part{"file", "clipboard.png", "image/png", "pixels"}));
        EXPECT_EQ(request.header("Authorization"), QByteArray("Bearer ") + StandInService::serviceToken);
    }
    EXPECT_EQ(modes, (QStringList{"ui", "general", "image"}));
}

} // namespace
} // namespace orv
