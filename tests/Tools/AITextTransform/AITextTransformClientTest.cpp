#include "Tools/AITextTransform/AITextTransformClient.h"

#include "Support/ServiceFixture.h"

namespace orv {
namespace {

using AITextTransformClientTest = ServiceFixture;

TEST_F(AITextTransformClientTest, ReadsTheRewriteAndDropsWhatATerminalWouldRun)
{
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"text":"","result":"from result"})", "from result"},
        {R"({"text":7,"output":"from output"})", "from output"},
        {R"({"output":"second","text":"first"})", "first"},
        {R"({"text":" kept \n"})", " kept \n"},
        {R"({"data":{"text":"nested"}})", "nested"},
        {R"({"data":"flat"})", R"(No text in response: {"data":"flat"})"},
        {R"({"data":{"result":"no"}})", R"(No text in response: {"data":{"result":"no"}})"},
        {" \n plain \n", "plain"},
        {" \n ", "No text in response:  \n "},
        {R"(["a"])", R"(["a"])"},
        {R"("quoted")", R"("quoted")"},
        {"", "No text in response: "},
        // A reply is outside input: only line feeds and tabs of its control characters are left.
        {R"({"text":"one\r\ntwo\u0003\tthree\u001b[2J\u007f"})", "one\ntwo\tthree[2J"},
        {R"({"text":"\u0003\r","result":"clean"})", "clean"},
    };
    for (const auto& [body, expected] : cases) {
        server.answer("/v1/text", {200, body});
        const Result<QString> text = await(AITextTransformClient::transform(service, {.text = "t"}));
        EXPECT_EQ(text ? *text : text.error().message, expected) << body.toStdString();
    }
}

} // namespace
} // namespace orv
