#include "Tools/GenerateImage/Client/GenerateImageClient.h"

#include "Base/AppPaths.h"
#include "Support/ServiceFixture.h"

#include <QTimeZone>

namespace orv {
namespace {

constexpr auto path = "/v1/image-generate";
constexpr auto missingImage = "The service response was missing the image. Press ↩ to try again.";

struct ImageGenerationClient : ServiceFixture {
    ImageGenerationClient()
    {
        server.answer(path, linkTo("/fox.png"));
        server.answer("/fox.png", {.body = "picture"});
    }

    CannedReply linkTo(const QString& image, QJsonObject more = {}) const
    {
        more.insert("url", server.url(image).toString());
        return CannedReply::json(more).withQuota(200, 150);
    }

    Result<GenerateImageClient::Generated> generate(const GenerateImageClient::Request& request = {"a fox"})
    {
        return await(GenerateImageClient::generate(service, request));
    }
};

TEST_F(ImageGenerationClient, SendsItsFieldsInOrderAndThenThePhotos)
{
    ASSERT_TRUE(generate());
    ASSERT_TRUE(generate({"two\nlines",
                          ImageGenModel::Seedream,
                          ImageAspectRatio::Wide,
                          ImageBackground::Opaque,
                          {{.pngData = "one"}, {.pngData = "two"}}}));

    using Parts = QList<ReceivedRequest::Part>;
    const QList<ReceivedRequest> requests = server.requests(path);
    EXPECT_EQ(requests[0].parts(),
              (Parts{{"prompt", "", "", "a fox"}, {"model", "", "", "google/gemini-3.1-flash-image"}}));
    EXPECT_EQ(requests[1].parts(),
              (Parts{{"prompt", "", "", "two\nlines"},
                     {"model", "", "", "bytedance-seed/seedream-4.5"},
                     {"aspectRatio", "", "", "16:9"},
                     {"background", "", "", "opaque"},
                     {"referenceImages", "reference-1.png", "image/png", "one"},
                     {"referenceImages", "reference-2.png", "image/png", "two"}}));
    EXPECT_TRUE(requests[0].header("Content-Type").startsWith("multipart/form-data; boundary=zadovozir-"));
}

TEST_F(ImageGenerationClient, ShowsTheUsersTokenOrNoneAndNeverForTheDownload)
{
    ASSERT_TRUE(generate());
    desktop.keyring.secrets.clear();
    ASSERT_TRUE(generate());
    writeFile(AppPaths::data("GenerateImage/config.json"),
              R"({"token":" mine ","endpoint":")" + server.url(path).toEncoded() + "\"}");
    ASSERT_TRUE(generate());

    QList<QByteArray> shown;
    for (const ReceivedRequest& request : server.requests())
        shown.append(request.header("Authorization"));
    EXPECT_EQ(shown, (QList<QByteArray>{QByteArray("Bearer ") + accessToken, "", "", "", "Bearer mine", ""}));
}

TEST_F(ImageGenerationClient, ReadsTheReplyAndRecordsTheQuota)
{
    server.answer("/a.JPG", {.body = "picture"});
    server.answer("/b.tiff", {.body = "picture"});
    server.answerInTurn(path,
                        {linkTo("/a.JPG", {{"cost", 0.25}, {"model", "m"}, {"expiresAt", "2031-03-01T10:00:00.5Z"}}),
                         linkTo("/b.tiff", {{"ok", 0}, {"cost", "free"}, {"expiresAt", "soon"}})});

    const auto full = generate();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->data, "picture");
    EXPECT_EQ(full->fileExtension, "jpg");
    EXPECT_EQ(full->cost, 0.25);
    EXPECT_EQ(full->modelSlug, "m");
    EXPECT_EQ(full->expiresAt, QDateTime({2031, 3, 1}, {10, 0, 0, 500}, QTimeZone::utc()));
    EXPECT_EQ(service.quota().metrics().value("image_generate").used, 50);

    const auto odd = generate();
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->fileExtension, "png");
    EXPECT_FALSE(odd->cost || odd->expiresAt);
}

TEST_F(ImageGenerationClient, PutsEachRefusalIntoWordsAndRecordsNoQuota)
{
    const QByteArray said = R"({"error":"no %1"})";
    const QString limit = "You've hit the generation limit for now. Try again in ";
    const auto limited = [](const QByteArray& reset) { return CannedReply{429, {}, {{"RateLimit-Reset", reset}}}; };
    const std::pair<CannedReply, QString> refusals[] = {
        {{413, said}, "Too big: no %1"},
        {{413}, "Too big — prompts top out at 4096 characters and each reference image at 8 MB."},
        {{415, said}, "A reference image wasn't accepted as PNG. Remove and re-attach it, then try again."},
        {{422, said}, "The service didn't accept the request: no %1"},
        {{422, R"({"error":""})"}, "The service didn't accept one of the options — try different settings."},
        {{401, said}, "Generation failed: no %1"},
        {{402, R"({"metric":"image_generate","plan":"free","limit":5})"}, "Generation failed (HTTP 402)."},
        {{502, said}, "no %1. This is usually momentary — press ↩ to retry."},
        {limited("60"), limit + "about 1 min."},
        {limited("61"), limit + "about 2 min."},
        {limited(QByteArray::number(QDateTime::currentSecsSinceEpoch() + 600)), limit + "about 10 min."},
        {limited("1000000001"), limit + "a bit."},
        {limited("soon"), limit + "a bit."},
    };
    for (const auto& [reply, message] : refusals) {
        server.answer(path, reply.withQuota(200, 1));
        EXPECT_EQ(errorOf(generate()), message);
    }
    EXPECT_EQ(server.requests(path).size(), std::ssize(refusals) + 1) << "only the 502 is sent again";
    EXPECT_TRUE(service.quota().metrics().isEmpty());
}

TEST_F(ImageGenerationClient, FetchesNothingFromAReplyWithoutAUsableLink)
{
    const QString link = server.url("/fox.png").toString();
    const CannedReply replies[] = {
        {.body = link.toUtf8()},
        CannedReply::json({{"ok", true}}),
        linkTo("/fox.png", {{"ok", false}}),
        CannedReply::json({{"url", QString(link).replace("http", "ftp")}}),
        CannedReply::json({{"url", "file:///etc/passwd"}}),
        CannedReply::json({{"url", QString(link).replace("://", "://files.invalid@")}}),
    };
    for (const CannedReply& reply : replies) {
        server.answer(path, reply);
        EXPECT_EQ(errorOf(generate()), missingImage) << reply.body.data();
    }
    EXPECT_TRUE(server.requests("/fox.png").isEmpty());
}

TEST_F(ImageGenerationClient, ReportsAFailedDownloadAndAbortsAnOversizedOne)
{
    constexpr qsizetype limit = 52'428'800;
    const std::pair<CannedReply, QString> downloads[] = {
        {{404, "gone"}, "The image was generated but couldn't be fetched (HTTP 404)."},
        {{200}, "The image was generated but couldn't be fetched (HTTP 200)."},
        {{200, QByteArray(limit, 'x')}, ""},
        {{.body = QByteArray(limit + 5'000'000, 'x'), .cutOff = true},
         "The generated file was unexpectedly large — press ↩ to try again."},
    };
    for (const auto& [reply, message] : downloads) {
        server.answer("/fox.png", reply);
        EXPECT_EQ(errorOf(generate()), message);
    }
}

TEST_F(ImageGenerationClient, DoesNotTryAgainOnceCancelled)
{
    server.answer(path, {502});
    LatestRequest latest;
    auto task = GenerateImageClient::generate(service, {"a fox"}, latest.begin());
    server.awaitRequest(path);
    latest.cancel();

    EXPECT_TRUE(await(std::move(task)).error().isCancellation());
    EXPECT_EQ(server.requests(path).size(), 1);
}

} // namespace
} // namespace orv
