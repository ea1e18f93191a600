#include "Tools/Shared/LinkUpload.h"

#include "Support/ServiceFixture.h"

namespace orv {
namespace {

using LinkUpload = ServiceFixture;

TEST_F(LinkUpload, FindsTheLinkInAReply)
{
    const std::pair<CannedReply, QString> cases[] = {
        {{201, R"({"href":"b","url":"https://Files.invalid/%7e?s=%2f"})"}, "https://Files.invalid/%7e?s=%2f"},
        {{200, R"({"url":7,"link":"a\nrm -rf","href":"https://files.invalid/short"})"}, "https://files.invalid/short"},
        {{200, R"({"data":{"url":"https://files.invalid/a"}})"}, "https://files.invalid/a"},
        {{200, " https://files.invalid/a\n"}, "https://files.invalid/a"},
        {{200, "HTTPS://files.invalid/a"}, "No URL in response: HTTPS://files.invalid/a"},
        {{200, "http is down"}, "No URL in response: http is down"},
        {{200, R"("https://files.invalid/a")"}, R"(No URL in response: "https://files.invalid/a")"},
        {{204, ""}, "No URL in response: "},
        // Invisible formatting characters would show another link than the one copied.
        {{200, R"({"url":"https://files.invalid/\u202egnp.exe"})"},
         R"(No URL in response: {"url":"https://files.invalid/\u202egnp.exe"})"},
        {{200, R"({"url":"https://files.invalid/\u200ba","href":"https://files.invalid/b"})"},
         "https://files.invalid/b"},
        {{200, R"({"data":{"url":"\ufeffhttps://files.invalid/a"}})"},
         R"(No URL in response: {"data":{"url":"\ufeffhttps://files.invalid/a"}})"},
        {{200, "https://files.invalid/\u2066a\u2069"}, "No URL in response: https://files.invalid/\u2066a\u2069"},
        {{413, "https://files.invalid/a"}, "Upload failed (HTTP 413) https://files.invalid/a"},
    };
    for (const auto& [reply, expected] : cases) {
        server.answer("/v1/images", reply);
        const Result<QString> link = await(uploadForLink(service, UplinkSecrets::endpoint, Multipart()));
        EXPECT_EQ(link ? *link : link.error().message, expected);
    }
}

TEST_F(LinkUpload, TakesOnlyWebAddressesThatSayWhichHostTheyLeadTo)
{
    const std::pair<QString, QString> cases[] = {
        {"http://files.invalid:8080/a", "http://files.invalid:8080/a"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"data:text/html,<script>alert(1)</script>", ""},
        {"/short", ""},
        {"https:///a", ""},
        {"ftp://files.invalid/a", ""},
        {"https://files.invalid@evil.invalid/x.png", ""},
        {"https://user:pass@files.invalid/x.png", ""},
        // Scripts that are written together stay as they are; a lookalike among Latin letters does not.
        {"https://bücher.example/ä?q=ü", "https://bücher.example/ä?q=ü"},
        {"https://пример.example/a", "https://пример.example/a"},
        {"https://日本語のサイト.example/a", "https://日本語のサイト.example/a"},
        {"https://\u0430pple.example:8443/x.png?a=b#c", "https://xn--pple-43d.example:8443/x.png?a=b#c"},
        {"https://files.invalid.\u03bfrg/a", "https://files.invalid.xn--rg-ibc/a"},
    };
    for (const auto& [given, expected] : cases) {
        const QJsonObject reply{{"url", given}, {"link", "data:,not this"}};
        server.answer("/v1/images", {200, QJsonDocument(reply).toJson()});
        const Result<QString> member = await(uploadForLink(service, UplinkSecrets::endpoint, Multipart()));
        EXPECT_EQ(member ? *member : "", expected) << given.toStdString();
        server.answer("/v1/images", {200, given.toUtf8()});
        const Result<QString> plain = await(uploadForLink(service, UplinkSecrets::endpoint, Multipart()));
        EXPECT_EQ(plain ? *plain : "", expected) << given.toStdString();
    }
}

} // namespace
} // namespace orv
