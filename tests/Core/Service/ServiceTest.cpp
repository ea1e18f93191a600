#include "Core/Service/Service.h"

#include "Base/AppPaths.h"
#include "Core/Service/Analytics.h"
#include "Core/Service/QuotaClient.h"
#include "Core/Service/ReplyReader.h"
#include "Support/ServiceFixture.h"

#include <QTimeZone>

namespace orv {
namespace {

struct ServiceTest : ServiceFixture {
    Result<HttpReply> call(const Endpoint& endpoint)
    {
        return await(service.call({.endpoint = endpoint, .body = HttpBody::json({})}));
    }

    ReceivedRequest sentTo(const Endpoint& endpoint)
    {
        std::ignore = call(endpoint);
        return server.requests().last();
    }

    void writeOverride(const Endpoint& endpoint, QByteArray json) const
    {
        writeFile(AppPaths::data(endpoint.overrideFolder) + "/config.json",
                  json.replace("URL", server.url("/own").toEncoded()));
    }
};

TEST_F(ServiceTest, AnOverrideFileCountsWholeOrNotAtAll)
{
    for (const char* unusable : {"", "{}", R"({"endpoint":"URL"})", R"({"endpoint":"URL","token":7})",
                                 R"({"endpoint":" \t","token":"t"})", R"({"endpoint":"URL\n","token":"t"})"}) {
        writeOverride(UplinkSecrets::endpoint, unusable);
        const ReceivedRequest request = sentTo(UplinkSecrets::endpoint);
        EXPECT_EQ(request.path, "/v1/images") << unusable;
        EXPECT_EQ(request.header("Authorization"), "Bearer stand-in-service-token") << unusable;
    }
}

TEST_F(ServiceTest, EachEndpointGetsItsOwnCredential)
{
    const QByteArray own = QByteArray("Bearer ") + accessToken;
    const struct {
        Endpoint endpoint;
        QByteArray overrideToken, authorization, beside;
    } cases[] = {
        {UplinkSecrets::uploadEndpoint, " t ", "Bearer t", ""},
        {UplinkSecrets::uploadEndpoint, " ", "", ""},
        {UplinkSecrets::questionEndpoint, "t", own, ""},
        {UplinkSecrets::imageGenerateEndpoint, "t", "Bearer t", ""},
        {UplinkSecrets::imageGenerateEndpoint, " ", own, ""},
        {UplinkSecrets::feedbackEndpoint, "t", "Bearer t", accessToken},
    };
    for (const auto& [endpoint, overrideToken, authorization, beside] : cases) {
        writeOverride(endpoint, R"({"endpoint":" URL\t","other":1,"token":")" + overrideToken + "\"}");
        const ReceivedRequest request = sentTo(endpoint);
        EXPECT_EQ(request.path, "/own");
        EXPECT_EQ(request.header("Authorization"), authorization) << endpoint.path;
        EXPECT_EQ(request.header("X-Ximrqg-Hvara"), beside) << endpoint.path;
    }

    desktop.keyring.secrets.clear();
    writeOverride(UplinkSecrets::imageGenerateEndpoint, "");
    EXPECT_FALSE(sentTo(UplinkSecrets::imageGenerateEndpoint).headers.contains("authorization"));
}

TEST_F(ServiceTest, NamesTheMissingSetting)
{
    qputenv("ORV_UPLOAD_HOST", "");
    EXPECT_EQ(errorOf(call(UplinkSecrets::endpoint)), "No service is set: set ORV_UPLOAD_HOST.");
    EXPECT_TRUE(server.requests().isEmpty());

    qputenv("ORV_UPLOAD_HOST", "files.invalid/base/");
    EXPECT_EQ(service.environment(UplinkSecrets::endpoint)->endpoint, QUrl("https://files.invalid/base/v1/images"));
}

TEST_F(ServiceTest, TurnsARefusalIntoAMessageAfterRecordingTheQuota)
{
    const QByteArray usedUp = R"({"metric":"text","plan":"free","limit":20)";
    const QString flags = QString("🇳🇴").repeated(80);
    const std::pair<CannedReply, QString> cases[] = {
        {{402, usedUp + R"(,"resetsAt":"2025-03-15T12:00:00.000Z"})"},
         "You've used all 20 text transforms this month on the free plan. Resets "
             + QLocale().toString(QDateTime({2025, 3, 15}, {12, 0}, QTimeZone::utc()).toLocalTime(), "MMM d") + '.'},
        {{402, usedUp + R"(,"resetsAt":"2025-03-15"})"},
         "You've used all 20 text transforms this month on the free plan. Resets next month."},
        {{402, R"({"metric":"text"})"}, R"(Request failed (HTTP 402) {"metric":"text"})"},
        {{500, flags.toUtf8() + "more"}, "Request failed (HTTP 500) " + flags},
        {{500, "\xff"}, "Request failed (HTTP 500) "},
    };
    qint64 used = 0;
    for (const auto& [reply, message] : cases) {
        server.answer("/v1/text", reply.withQuota(20, 20 - ++used));
        EXPECT_EQ(errorOf(call(UplinkSecrets::textEndpoint)), message);
        EXPECT_EQ(service.quota().metrics().value("text").used, used);
    }

    server.answer("/ai-prompt", {402, usedUp + '}'});
    EXPECT_TRUE(errorOf(call(UplinkSecrets::promptEndpoint)).startsWith("Request failed (HTTP 402)"));
}

TEST(QuotaStore, TakesOnlyWholeNumbersAndSaturates)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const std::tuple<QByteArray, QByteArray, std::optional<MetricUsage>> cases[] = {
        {"100", "+30", MetricUsage{70, 100}},
        {"100", "130", MetricUsage{0, 100}},
        {"9223372036854775807", "-5", MetricUsage{most, most}},
        {"100", "3 0", {}},
        {"100", " 30", {}},
        {"9223372036854775808", "1", {}},
    };
    for (const auto& [limit, remaining, usage] : cases) {
        QuotaStore store;
        store.record(
            {.headers = {{"x-quota-limit", limit}, {"x-quota-remaining", remaining}, {"x-quota-reset", "soon"}}},
            "text");
        EXPECT_EQ(store.metrics().value("text"), usage.value_or(MetricUsage())) << remaining.data();
        EXPECT_EQ(store.resetsAt(), usage ? "soon" : "");
        EXPECT_EQ(store.lastUpdated().has_value(), usage.has_value());
    }
    EXPECT_EQ((MetricUsage{-5, most}.remaining()), most);
}

TEST(MetricUsage, IsLowFromATenthOrTheLastOne)
{
    const std::tuple<MetricUsage, bool, double> cases[] = {
        {{45, 50}, true, 0.9}, {{44, 50}, false, 0.88}, {{4, 5}, true, 0.8},
        {{3, 5}, false, 0.6},  {{9, 5}, true, 1},       {{0, 0}, true, 0},
    };
    for (const auto& [usage, isLow, fraction] : cases) {
        EXPECT_EQ(usage.isLow(), isLow) << usage.used;
        EXPECT_DOUBLE_EQ(usage.fraction(), fraction);
    }
}

TEST_F(ServiceTest, ARefreshMergesWhatIsUsable)
{
    server.answerInTurn(
        "/v1/quota",
        {{.body = R"({"plan":"paid","usage":{"text":{"used":1,"limit":5}}})"},
         {.body = R"({"plan":3,"usage":{"text":{"used":"2","limit":5},"answers":{"used":9,"limit":8}}})"},
         {.status = 500, .body = R"({"plan":"lost"})"}});
    for (const bool updates : {true, true, false})
        EXPECT_EQ(await(QuotaClient::refresh(service)), updates);
    EXPECT_EQ(service.quota().plan(), "paid");
    EXPECT_EQ(service.quota().metrics(), (QMap<QString, MetricUsage>{{"text", {1, 5}}, {"answers", {9, 8}}}));
    EXPECT_EQ(server.requests().first().header("Authorization"), "Bearer stand-in-access-token");

    desktop.keyring.secrets.clear();
    EXPECT_FALSE(await(QuotaClient::refresh(service)));
    EXPECT_EQ(server.requests().size(), 3);
}

TEST(ReplyReader, FindsTheTextByItsKeys)
{
    const ReplyReader reader{"text", {"text", "result"}};
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"result":"b","text":" a\n"})", " a\n"},
        {R"({"text":"","result":"b"})", "b"},
        {R"({"text":1,"data":{"text":"c"}})", "c"},
        {" plain\n", "plain"},
        {"[1]", "[1]"},
        {R"({"data":{"result":"d"}})", R"(No text in response: {"data":{"result":"d"}})"},
        {"", "No text in response: "},
    };
    for (const auto& [body, expected] : cases) {
        const Result<QString> text = reader.read(HttpReply{.body = body});
        EXPECT_EQ(text ? *text : text.error().message, expected);
    }
}

TEST_F(ServiceTest, UsageEventsNeedConsentANetworkAndAToken)
{
    const QString idFile = AppPaths::data("install-id");
    const auto track = [] { await(Analytics::shared().track("tool_activated", "uplink")); };

    AppPreferences::shared().set(&Preferences::shareUsageStats, false);
    track();
    AppPreferences::shared().set(&Preferences::shareUsageStats, true);
    desktop.network.report(false);
    track();
    EXPECT_FALSE(QFile::exists(idFile));

    desktop.network.report(true);
    desktop.keyring.secrets.clear();
    track();
    EXPECT_EQ(contentsOf(idFile).size(), 36);
    EXPECT_TRUE(server.requests().isEmpty());

    desktop.keyring.secrets.insert(Service::accessTokenAccount, "t");
    track();
    const ReceivedRequest event = server.awaitRequest("/v1/events");
    EXPECT_EQ(event.header("Authorization"), "Bearer t");
    EXPECT_EQ(event.json().keys(), (QStringList{"appVersion", "event", "installId", "osVersion", "tool"}));
    EXPECT_EQ(event.json().value("installId").toString(), contentsOf(idFile));
}

TEST(InstallIdentity, KeepsAnyTextAndReplacesABlankFile)
{
    const QString path = AppPaths::data("install-id");
    writeFile(path, " mine\n");
    EXPECT_EQ(InstallIdentity(path).id(), "mine");
    EXPECT_EQ(contentsOf(path), " mine\n");

    writeFile(path, " \n");
    const QString made = InstallIdentity(path).id();
    EXPECT_EQ(made.size(), 36);
    EXPECT_EQ(contentsOf(path), made);
}

} // namespace
} // namespace orv
