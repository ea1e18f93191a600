#include "Tools/QuickQuestion/QuickQuestionModel.h"

#include "Support/ServiceFixture.h"

#include <QBuffer>

namespace orv {

using namespace testing;

namespace {

QByteArray picture(const char* format, int width = 8)
{
    QImage image(width, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

} // namespace

struct QuickQuestionModelTest : ServiceFixture {
    QuickQuestionModel model{service, desktop.clipboard};
    QString inserted;

    QuickQuestionModelTest()
    {
        server.answer("/v1/answers", CannedReply::json({{"response", "four"}}));
        server.answer("/v1/image-answers", {.body = " a square\n"});
    }

    void submit(const QString& question)
    {
        model.setQuestion(question);
        model.submit();
    }

    void ask(const QString& question)
    {
        submit(question);
        ASSERT_TRUE(eventually([this] { return !model.pendingQuestion(); }));
    }

    Task<> paste(const Clipboard::Content& content)
    {
        desktop.clipboard.write(content);
        return model.paste([this](const QString& text) { inserted += text; });
    }
};

TEST_F(QuickQuestionModelTest, FollowUpsCarryTheHistory)
{
    ask(" \n");
    EXPECT_EQ(model.question(), " \n");

    ask(" \"2+2\" é\\?\n");
    ask("Sure?");
    await(model.attach(picture("png")));
    await(model.attach(picture("png", 9)));
    ask("And these?");

    const QList<ReceivedRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].body, R"({"question":"\"2+2\" é\\?"})");
    EXPECT_EQ(sent[1].body, R"({"history":[{"answer":"four","question":"\"2+2\" é\\?"}],"question":"Sure?"})");
    const QList<ReceivedRequest::Part> parts{
        {.name = "question", .data = "And these?"},
        {.name = "history",
         .data = R"([{"answer":"four","question":"\"2+2\" é\\?"},{"answer":"four","question":"Sure?"}])"},
        {"file", "attachment-1.png", "image/png", picture("png")},
        {"files", "attachment-2.png", "image/png", picture("png", 9)},
    };
    EXPECT_EQ(sent[2].parts(), parts);
    EXPECT_EQ(model.latestAnswer(), "a square");
    EXPECT_THAT(model.attachments(), IsEmpty());
}

TEST_F(QuickQuestionModelTest, AFailedQuestionComesBackWithItsImages)
{
    server.answerInTurn("/v1/image-answers", {CannedReply::json({}), {.body = "a square"}});
    await(model.attach(picture("png")));
    ask(" What? ");
    EXPECT_EQ(model.errorMessage(), "No answer in response: {}");
    EXPECT_EQ(model.question(), "What?");

    ask(model.question());
    EXPECT_EQ(model.errorMessage(), std::nullopt);
    EXPECT_EQ(server.requests().last().parts(), server.requests().first().parts());
}

TEST_F(QuickQuestionModelTest, TakesNothingWhileWaitingAndDropsTheAnswerOnReset)
{
    server.answer("/v1/answers", CannedReply{.body = "late"}.stalled());
    submit("First");
    server.awaitRequest("/v1/answers");
    submit("Second");
    await(model.attach(picture("png")));
    EXPECT_EQ(model.pendingQuestion(), "First");
    EXPECT_THAT(model.attachments(), IsEmpty());

    model.reset();
    ASSERT_TRUE(eventually([this] { return server.abandonedCount() == 1; }));
    EXPECT_TRUE(model.isFresh());
    EXPECT_EQ(model.question(), "");
}

TEST_F(QuickQuestionModelTest, AttachesTheFirstSixFilesThatReallyAreImages)
{
    const QTemporaryDir folder;
    const QList<std::pair<QString, QByteArray>> files{
        {"kept.PNG", picture("png", 1) + "trailer"}, {"text.png", "not an image"},
        {"cut.png", picture("png").left(40)},        {"misnamed.png", picture("jpeg", 2)},
        {"photo.jpg", picture("jpeg", 3)},
    };
    QStringList paths{folder.filePath("missing.png")};
    for (const auto& [name, bytes] : files) {
        writeFile(folder.filePath(name), bytes);
        paths.append(folder.filePath(name));
    }
    await(model.attachFiles(paths + paths + paths));

    QList<int> widths;
    for (const AskAttachment& attachment : model.attachments())
        widths.append(QImage::fromData(attachment.png, "png").width());
    EXPECT_THAT(widths, ElementsAre(1, 2, 3, 1, 2, 3));
    EXPECT_EQ(model.attachments().first().png, files.first().second);
    EXPECT_FALSE(model.canAttach());

    model.removeAttachment(model.attachments().first().id);
    EXPECT_EQ(model.attachments().size(), 5);
}

TEST_F(QuickQuestionModelTest, PastesAnImageOrElseText)
{
    await(paste({{"image/jpeg", picture("jpeg")}, {"text/plain", "photo.jpg"}}));
    await(paste({{"image/jpeg", "broken"}, {"text/plain", "words"}}));

    ASSERT_EQ(model.attachments().size(), 1);
    EXPECT_FALSE(QImage::fromData(model.attachments().first().png, "png").isNull());
    EXPECT_EQ(inserted, "words");
}

TEST_F(QuickQuestionModelTest, AnImageThatIsStillBeingReadStaysWithItsQuestion)
{
    Task<> abandoned = paste({{"image/png", picture("png", 1)}});
    model.reset();
    paste({{"image/png", picture("png", 2)}});
    submit("What?");
    await(std::move(abandoned));

    const ReceivedRequest sent = server.awaitRequest("/v1/image-answers");
    EXPECT_EQ(sent.parts().size(), 2);
    EXPECT_EQ(sent.part("file").data, picture("png", 2));
}

} // namespace orv
