#include "Core/Service/Loader.h"

#include "Core/Service/Multipart.h"
#include "Support/ServiceFixture.h"

namespace orv {
namespace {

struct LoaderTest : ServiceFixture {
    QTemporaryDir folder;

    HttpRequest post(const QUrl& url) const
    {
        return {.url = url, .headers = {{"Authorization", "Bearer secret"}}, .body = HttpBody::json({{"a", 1}})};
    }

    /// Larger than the buffers between the two ends, so that a stalled server really holds it up.
    HttpRequest largeUpload()
    {
        QFile file(folder.filePath("large"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(64'000'000));
        return {.url = server.url("/up"), .body = Multipart().fileAt("file", file.fileName(), "a/b").body()};
    }

    Result<HttpReply> send(const HttpRequest& request) { return await(service.loader().send(request)); }
};

TEST_F(LoaderTest, StreamsAFormWithExactlyTheseBytes)
{
    QByteArray content;
    for (int number = 0; content.size() < 300'000; ++number)
        content += QByteArray::number(number) + '\0';
    writeFile(folder.filePath("a\"\r\nb.txt"), content);
    Multipart form;
    form.field("note", "é\r\n\"").file("file", ClipboardImage::png("", "empty.png"));
    form.fileAt("files", folder.filePath("a\"\r\nb.txt"), "text/plain");
    server.answer("/up", {.status = 201, .body = "ok"});

    double sent = 0;
    const auto reply = send({.url = server.url("/up"), .body = form.body(), .onProgress = [&](double f) { sent = f; }});
    ASSERT_EQ(errorOf(reply), "");
    EXPECT_EQ(reply->text(), "ok");
    EXPECT_EQ(sent, 1.0);

    const ReceivedRequest request = server.awaitRequest("/up");
    EXPECT_THAT(request.header("Content-Type").toStdString(),
                testing::MatchesRegex("multipart/form-data; boundary=Orv-[0-9A-F-]{36}"));
    const QByteArray dashes = "--" + request.header("Content-Type").split('=').last();
    const QByteArray head = dashes + "\r\nContent-Disposition: form-data; name=";
    EXPECT_EQ(request.body,
              head + "\"note\"\r\n\r\né\r\n\"\r\n" + head
                  + "\"file\"; filename=\"empty.png\"\r\nContent-Type: image/png\r\n\r\n\r\n" + head
                  + "\"files\"; filename=\"a%22%0D%0Ab.txt\"\r\nContent-Type: text/plain\r\n\r\n" + content + "\r\n"
                  + dashes + "--\r\n");
}

TEST_F(LoaderTest, HandsBackEveryStatusWithItsBody)
{
    for (const int status : {200, 300, 400, 401, 402, 407, 413, 500}) {
        server.answer("/", {.status = status, .body = "why", .headers = {{"WWW-Authenticate", "Bearer"}}});
        const auto reply = send(post(server.url("/")));
        ASSERT_EQ(errorOf(reply), "") << status;
        EXPECT_EQ(reply->status, status);
        EXPECT_EQ(reply->body, "why") << status;
    }
}

TEST_F(LoaderTest, KeepsTokensWithinTheirOriginAcrossRedirects)
{
    StandInService elsewhere;
    server.answer("/first", CannedReply::redirect(QUrl("second")));
    server.answer("/second", CannedReply::redirect(elsewhere.url("/third"), 308));
    elsewhere.answer("/third", CannedReply::redirect(server.url("/last"), 303));
    server.answer("/last", {.body = "arrived"});

    const auto reply = send(post(server.url("/first")));
    ASSERT_EQ(errorOf(reply), "");
    EXPECT_EQ(reply->body, "arrived");
    EXPECT_EQ(reply->url, server.url("/first"));
    EXPECT_EQ(server.awaitRequest("/second").header("Authorization"), "Bearer secret");
    EXPECT_EQ(elsewhere.awaitRequest("/third").header("Authorization"), "");
    EXPECT_EQ(elsewhere.awaitRequest("/third").body, R"({"a":1})");
    EXPECT_EQ(server.awaitRequest("/last").header("Authorization"), "");
    EXPECT_EQ(server.awaitRequest("/last").method, "GET");

    server.answer("/loop", CannedReply::redirect(server.url("/loop")));
    EXPECT_EQ(errorOf(send(post(server.url("/loop")))), "The server redirected too many times.");
    server.answer("/file", CannedReply::redirect(QUrl("file:///etc/passwd"), 302));
    EXPECT_EQ(errorOf(send(post(server.url("/file")))), "“file:///etc/passwd” is not a web address.");
}

TEST_F(LoaderTest, SendsNothingUnsafely)
{
    EXPECT_EQ(errorOf(send(post(QUrl("http://service.invalid/")))),
              "Nothing is sent to service.invalid unencrypted: use https.");

    HttpRequest smuggling = post(server.url("/"));
    smuggling.headers["Authorization"] += "\r\nX-Other: 1";
    EXPECT_EQ(errorOf(send(smuggling)), "The token holds a line break, so nothing was sent.");

    HttpRequest endless = post(server.url("/"));
    endless.body = Multipart().fileAt("file", "/dev/zero", "a/b").body();
    EXPECT_EQ(errorOf(send(endless)), "“zero” is not a regular file.");
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(LoaderTest, VerifiesCertificatesAndNeverStepsDownFromHttps)
{
    const StandInService untrusted(StandInService::Scheme::Https);
    EXPECT_THAT(errorOf(send(post(untrusted.url("/")))).toStdString(), testing::StartsWith("No trusted connection"));
    EXPECT_TRUE(untrusted.requests().isEmpty());

    StandInService trusted(StandInService::Scheme::Https);
    trusted.trustInThisProcess();
    trusted.answer("/", {});
    trusted.answer("/down", CannedReply::redirect(server.url("/")));
    EXPECT_EQ(errorOf(send(post(trusted.url("/")))), "");
    EXPECT_EQ(errorOf(send(post(trusted.url("/down")))), "The server redirected to an unencrypted address.");
}

TEST_F(LoaderTest, SaysWhyATransferFailed)
{
    const QUrl deserted = StandInService().url("/");
    EXPECT_EQ(errorOf(send(post(deserted))), "Could not connect to 127.0.0.1.");

    server.answer("/stalled", CannedReply().stalled());
    EXPECT_EQ(errorOf(send({.url = server.url("/stalled"), .timeout = 100ms})), "The request timed out.");

    server.answer("/cut", {.body = "https://files.invalid/ab", .cutOff = true});
    EXPECT_EQ(errorOf(send(post(server.url("/cut")))), "The network connection was lost.");

    server.answer("/large", {.body = QByteArray(100'000, 'x')});
    EXPECT_EQ(errorOf(send({.url = server.url("/large"), .limit = {100'000, "Too large."}})), "");
    EXPECT_EQ(errorOf(send({.url = server.url("/large"), .limit = {99'999, "Too large."}})), "Too large.");
}

TEST_F(LoaderTest, CancellingHangsUp)
{
    LatestRequest latest;
    server.answer("/held", CannedReply().stalled());
    auto waiting = service.loader().send(post(server.url("/held")), latest.begin());
    server.awaitRequest("/held");

    server.stallUploads();
    auto uploading = service.loader().send(largeUpload(), latest.begin());
    EXPECT_TRUE(await(std::move(waiting)).error().isCancellation());
    // Released before it has seen the hang-up, the held reply would be sent to nobody and not count.
    EXPECT_TRUE(eventually([&] { return server.abandonedCount() == 1; }));
    ASSERT_TRUE(eventually([&] { return server.bytesReceived() > 100; }));
    latest.cancel();
    EXPECT_TRUE(await(std::move(uploading)).error().isCancellation());

    server.release();
    EXPECT_TRUE(eventually([&] { return server.abandonedCount() == 2; }));
    EXPECT_TRUE(server.requests("/up").isEmpty());
}

TEST_F(LoaderTest, FailsWhenTheFileShrinksOnTheWay)
{
    server.stallUploads();
    auto uploading = service.loader().send(largeUpload());
    ASSERT_TRUE(eventually([&] { return server.bytesReceived() > 0; }));
    QFile::resize(folder.filePath("large"), 10);
    server.release();
    EXPECT_EQ(errorOf(await(std::move(uploading))), "The file changed or became unreadable while it was being sent.");
}

} // namespace
} // namespace orv
