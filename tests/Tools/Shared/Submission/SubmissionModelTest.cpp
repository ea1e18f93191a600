#include "Tools/Shared/Submission/SubmissionModel.h"

#include "Support/ServiceFixture.h"
#include "Tools/Feedback/FeedbackTool.h"
#include "Tools/SuggestTool/SuggestTool.h"

namespace orv {
namespace {

using Phase = SubmissionModel::Phase;
using testing::ElementsAre;

struct SubmissionModelTest : ServiceFixture {
    static constexpr auto path = "/v1/feedback";
    SubmissionModel model{FeedbackTool().form(), service};

    static QStringList partsOf(const ReceivedRequest& request)
    {
        QStringList parts;
        for (const ReceivedRequest::Part& part : request.parts())
            parts.append(part.name.endsWith("Version") ? part.name : part.name + ' ' + part.filename + '=' + part.data);
        return parts;
    }
};

TEST_F(SubmissionModelTest, SendsTheTrimmedTextAndTheSnipsThatAreLeft)
{
    server.answer(path, {.status = 204});
    model.setMessage(" \n");
    await(model.submit());
    EXPECT_EQ(model.phase(), Phase::Composing);

    model.cycleCategory(-1);
    model.setMessage(" Où ?\n");
    for (const char* png : {"one", "two", "three"})
        model.addSnip(png, {});
    model.removeSnip(model.snips()[1].id);
    await(model.submit());
    await(model.submit());

    EXPECT_EQ(model.phase(), Phase::Sent);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_THAT(partsOf(server.awaitRequest(path)),
                ElementsAre("category =question", "message =Où ?", "appVersion", "osVersion", "files snip-1.png=one",
                            "files snip-2.png=three"));
}

TEST_F(SubmissionModelTest, ASuggestionHasItsOwnAddressAndNoCategory)
{
    SubmissionModel suggestion(SuggestTool().form(), service);
    suggestion.setMessage("A timer");
    await(suggestion.submit());
    EXPECT_THAT(partsOf(server.awaitRequest("/v1/tool-suggestions")),
                ElementsAre("suggestion =A timer", "appVersion", "osVersion"));
}

TEST_F(SubmissionModelTest, TakesTenSnips)
{
    for (int count = 0; count < 11; ++count)
        model.addSnip("png", {});
    EXPECT_EQ(model.snips().size(), 10);
    EXPECT_FALSE(model.canAddSnip());
}

TEST_F(SubmissionModelTest, AfterAFailureOnlyTheTextCanChangeUntilTheNextTry)
{
    server.answer(path, {.status = 413, .body = QByteArray(200, 'x')});
    model.setMessage("Broken");
    await(model.submit());
    EXPECT_EQ(model.failure(), "Submission failed (HTTP 413) " + QString(80, 'x'));

    model.select(2);
    EXPECT_EQ(model.category().id, "bug");
    EXPECT_FALSE(model.canAddSnip());

    model.setMessage("");
    await(model.submit());
    EXPECT_EQ(model.phase(), Phase::Composing);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(SubmissionModelTest, StartingOverAbandonsTheUploadAndItsOutcome)
{
    server.answer(path, CannedReply().stalled());
    model.setMessage("First");
    Task<> first = model.submit();
    server.awaitRequest(path);
    EXPECT_EQ(model.phase(), Phase::Sending);

    model.reset();
    await(std::move(first));
    EXPECT_EQ(model.phase(), Phase::Composing);
    EXPECT_EQ(model.message(), "");
    EXPECT_TRUE(eventually([&] { return server.abandonedCount() == 1; }));
}

} // namespace
} // namespace orv
