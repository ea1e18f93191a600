#include "Fuzz/FuzzTarget.h"

#include "Core/Service/MeteredAPI.h"
#include "Core/Storage/Json.h"
#include "Support/Fakes.h"
#include "Support/StandInService.h"
#include "Tools/AITextTransform/AITextTransformClient.h"
#include "Tools/GenerateImage/Client/GenerateImageClient.h"
#include "Tools/GenerateImage/Client/GenerateImageError.h"
#include "Tools/Promptify/PromptifyClient.h"
#include "Tools/Shared/Conversation/QuestionClient.h"

namespace orv {
namespace {

/// The shared service, with a server that gives this reply to every client.
Service& serviceAnswering(CannedReply reply)
{
    static StandInService server;
    server.useInThisProcess();
    server.discardBodies();
    FakeDesktop::shared().keyring.secrets.insert(Service::accessTokenAccount, "token");

    // Of all links, only one to the server itself is followed.
    reply.body.replace("SERVER", server.url().toEncoded());
    using namespace UplinkSecrets;
    for (const Endpoint& each : {endpoint, promptEndpoint, questionEndpoint, textEndpoint, imageGenerateEndpoint})
        server.answer(each.path, reply);
    return Service::shared();
}

void expectTextOrComplaint(const Result<QString>& result)
{
    EXPECT_FALSE((result ? *result : result.error().message).isEmpty());
}

void expectAQuotaToShow(const QuotaStore& quota)
{
    EXPECT_FALSE(MeteredAPI::resetLabel(quota.resetsAt()).isEmpty());
    for (const MetricUsage& usage : quota.metrics())
        EXPECT_EQ(usage.remaining() > 0, usage.limit > usage.used);
}

const FuzzTarget textReply("TextReply", [](const QByteArray& input) {
    Service& service = serviceAnswering({.body = input});
    expectTextOrComplaint(await(QuestionClient::ask(service, {.text = "Why?"})));
    expectTextOrComplaint(await(PromptifyClient::reverseEngineer(service, {}, PromptMode::General)));

    // A rewrite is typed, perhaps into a terminal, where a control character is a key.
    const Result<QString> rewrite = await(AITextTransformClient::transform(service, {.text = "Text"}));
    expectTextOrComplaint(rewrite);
    const auto isKey = [](QChar each) {
        return each.category() == QChar::Other_Control && each != '\n' && each != '\t';
    };
    EXPECT_FALSE(rewrite && std::ranges::any_of(*rewrite, isKey));
});

const FuzzTarget imageReply("ImageReply", [](const QByteArray& input) {
    const auto generated =
        await(GenerateImageClient::generate(serviceAnswering({.body = input}), {.prompt = "A kite"}));
    EXPECT_TRUE(!generated || generated->remoteURL.host() == "127.0.0.1");

    for (const int status : {402, 413, 415, 422, 429, 500, 502})
        EXPECT_FALSE(GenerateImageError::refusal({.status = status, .body = input}).message.isEmpty());
});

const FuzzTarget quotaReply("QuotaReply", [](const QByteArray& input) {
    QuotaStore quota;
    quota.apply(parseJson(input).toObject());
    expectAQuotaToShow(quota);

    const std::optional<QuotaExceededError> error = MeteredAPI::quotaError(input);
    EXPECT_TRUE(!error || error->errorDescription().startsWith("You've used all " + QString::number(error->limit)));
});

// One line for each header.
const FuzzTarget quotaHeaders("QuotaHeaders", [](const QByteArray& input) {
    const QByteArrayList values = input.split('\n');
    QuotaStore quota;
    quota.record({.headers = {{"x-quota-limit", values.value(0)},
                              {"x-quota-remaining", values.value(1)},
                              {"x-quota-reset", values.value(2).replace('"', "")}}},
                 "text");
    expectAQuotaToShow(quota);
});

const FuzzTarget overrideFile("OverrideFile", [](const QByteArray& input) {
    qputenv("ORV_API_HOST", "https://api.example");
    const QString dataFolder = asFile(input, "Feedback/config.json").section('/', 0, -3);
    const Result<ToolEnvironment> environment = ToolEnvironment::current(UplinkSecrets::feedbackEndpoint, dataFolder);

    // The service's own token never goes to an address from the file.
    ASSERT_TRUE(environment && environment->endpoint.isValid());
    EXPECT_TRUE(environment->overrideToken || environment->endpoint == QUrl("https://api.example/v1/feedback"));
});

} // namespace
} // namespace orv
