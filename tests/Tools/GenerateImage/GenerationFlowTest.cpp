#include "Support/Pictures.h"
#include "Support/ServiceFixture.h"
#include "Tools/GenerateImage/Panel/ImageGenerator.h"
#include "Tools/GenerateImage/Panel/PhotoIntake.h"

namespace orv {
namespace {

using Content = GenerateImageModel::Content;
using Stage = GenerateImageModel::Stage;

constexpr auto path = "/v1/image-generate";

/// Everything behind the panel's views.
struct GenerationFlow : ServiceFixture {
    QTemporaryDir folder;
    GenerateImageSettings settings{folder.filePath("settings.json")};
    GenerateImageHistory history{folder.path()};
    GenerateImageModel model{settings, history};
    PhotoIntake photos{model};
    ResultActions results{model, desktop.clipboard, desktop.workspace};
    QList<ToastContent> toasts;
    std::function<void()> beforeSave = [] {};
    ImageGenerator generator{model,
                             results,
                             {service, history, desktop.workspace,
                              [this] {
                                  beforeSave();
                                  return folder.filePath("Desktop");
                              },
                              [this](const ToastContent& toast) { toasts.append(toast); }}};

    GenerationFlow()
    {
        serve(encoded(plainImage({640, 480})));
        model.confirmChosenModel(ImageGenModel::NanoBanana);
    }

    ~GenerationFlow() override
    {
        backgroundPool()->waitForDone();
        JsonFile::waitForSaves();
    }

    void serve(const QByteArray& image, const QString& modelSlug = {})
    {
        server.answer(path, CannedReply::json({{"url", server.url("/fox.png").toString()}, {"model", modelSlug}}));
        server.answer("/fox.png", {.body = image});
    }

    void submit(const QString& prompt)
    {
        model.setPrompt(prompt);
        await(generator.submit());
        backgroundPool()->waitForDone(); // The thumbnail.
    }

    void reopenNewest()
    {
        model.toggleHistory();
        await(results.openHistoryEntry(*model.selectedHistoryEntry()));
    }

    static QList<ReferenceImage> photosOf(qsizetype count, qsizetype bytes = 1)
    {
        return QList<ReferenceImage>(count, {QUuid::createUuid(), QByteArray(bytes, 'x')});
    }
};

TEST_F(GenerationFlow, SendsNothingUntilTheComposerIsReady)
{
    submit(" \n ");
    EXPECT_EQ(model.content(), Content::Creating);
    submit(QString("é").repeated(2048) + 'x');
    EXPECT_EQ(model.errorMessage(),
              "That prompt is too long (4097/4096 bytes — accents and emoji count extra). Trim it a little.");
    model.toggleMode();
    submit("add a hat");
    EXPECT_EQ(model.errorMessage(), "Add the photo you want to edit first — Choose Photo, Ctrl+V, or drag it in.");
    EXPECT_EQ(model.prompt(), "add a hat");
    EXPECT_TRUE(server.requests().isEmpty());

    model.toggleMode();
    submit("  " + QString("é").repeated(2048) + '\n');
    EXPECT_EQ(model.content(), Content::Result);
}

TEST_F(GenerationFlow, SendsPhotosOnlyToEditAndTransparencyOnlyWhereOffered)
{
    settings.set(&ImageChoices::background, ImageBackground::Transparent);
    model.attach(photosOf(1));
    submit("edit");
    model.attach(photosOf(1));
    model.setMode(GenerateMode::Create);
    model.setModel(ImageGenModel::OpenAI);
    submit("create");

    const QList<ReceivedRequest> requests = server.requests(path);
    EXPECT_EQ(requests[0].part("background").data, "transparent");
    EXPECT_EQ(requests[0].part("referenceImages").data, "x");
    EXPECT_EQ(requests[1].parts().size(), 2);
    EXPECT_EQ(settings->background, ImageBackground::Transparent);
}

TEST_F(GenerationFlow, CopiesTheImageItselfAndNamesTheModelThatServedIt)
{
    settings.set(&ImageChoices::copyMode, ImageCopyMode::Image);
    serve(encoded(plainImage({2048, 1024}), "jpeg"), "openai/gpt-image-2");
    submit("a fox");

    EXPECT_EQ(QImage::fromData(desktop.clipboard.content.value("image/png"), "png").size(), QSize(2048, 1024));
    EXPECT_EQ(model.result()->meta(history.counter().remaining()), "OpenAI · 2048×1024 · 199 of 200 left this month");
    EXPECT_EQ(model.stageHeight(), 486);
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts[0].title, "Image ready — image copied, saved to Desktop");
    toasts[0].onTap();
    EXPECT_EQ(desktop.workspace.opened, QList{server.url("/fox.png")});

    EXPECT_EQ(model.copiedKind(), ImageCopyMode::Image);
    EXPECT_TRUE(eventually([&] { return !model.copiedKind(); }));
}

TEST_F(GenerationFlow, AFailureKeepsThePromptAndThePhotosAndCountsNothing)
{
    serve("no picture");
    model.attach(photosOf(2));
    submit(" a fox ");

    EXPECT_EQ(model.errorMessage(), "The service response was missing the image. Press ↩ to try again.");
    EXPECT_EQ(model.prompt(), "a fox");
    EXPECT_EQ(model.referenceImages().size(), 2);
    EXPECT_EQ(history.counter().usedThisMonth(), 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("Desktop")));
}

TEST_F(GenerationFlow, AnImageCancelledDuringItsSaveIsKeptButTakesNothingOver)
{
    beforeSave = [this] { generator.cancel(); };
    submit("a fox");

    ASSERT_EQ(history.entries().size(), 1);
    EXPECT_TRUE(QFile::exists(history.entries()[0].savedPath.value_or("")));
    EXPECT_EQ(model.content(), Content::Creating);
    EXPECT_EQ(model.prompt(), "a fox");
    EXPECT_EQ(desktop.clipboard.changes, 0U);
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(GenerationFlow, SkipsPhotosThatAreTooLargeOrTooManyAndSaysSoForAMoment)
{
    model.attach(photosOf(1, 8'388'609) + photosOf(1, 8'388'608));
    EXPECT_EQ(model.referenceImages().size(), 1);
    EXPECT_EQ(model.errorMessage(), "Some images were skipped — each reference must be under 8 MB.");
    model.attach(photosOf(12));
    EXPECT_EQ(model.referenceImages().size(), 10);
    EXPECT_EQ(model.errorMessage(), "Up to 10 reference images per generation.");

    GenerateImageModel other(settings, history);
    other.attach(photosOf(11));
    other.showError("Something else.");
    model.attach(photosOf(1)); // Its timer now ends after the other's would have.
    EXPECT_TRUE(eventually([&] { return model.content() == Content::Editing; }));
    EXPECT_EQ(other.errorMessage(), "Something else.");
}

TEST_F(GenerationFlow, WaitsForPhotosOnTheirWayAndForgetsThemWhenCancelled)
{
    const QByteArray png = encoded(plainImage({4, 4}));
    qsizetype attachedWhenSettled = -1;
    photos.attach(ReferenceImporter::fromData(png));
    photos.attach(ReferenceImporter::fromData(png));
    photos.whenSettled([&] { attachedWhenSettled = model.referenceImages().size(); });
    EXPECT_TRUE(eventually([&] { return attachedWhenSettled == 2; }));

    const Deferred<ReferenceImporter::Photos> slow;
    Task<> late = photos.attach(slow.result());
    photos.cancel();
    slow.resolve(photosOf(1));
    await(std::move(late));
    EXPECT_EQ(model.referenceImages().size(), 2);
}

TEST_F(GenerationFlow, RefinesTheDesktopFileOrElseTheImageOnShow)
{
    submit("a fox");
    const QByteArray retouched = encoded(plainImage({5, 5}));
    writeFile(*model.result()->entry.savedPath, retouched);
    await(photos.refineResult());
    EXPECT_EQ(model.content(), Content::Editing);
    EXPECT_EQ(model.prompt(), "a fox");
    EXPECT_EQ(model.referenceImages().first().pngData, retouched);

    submit("a hat");
    QFile::remove(*model.result()->entry.savedPath);
    await(photos.refineResult());
    ASSERT_EQ(model.referenceImages().size(), 1);
    EXPECT_EQ(QImage::fromData(model.referenceImages().first().pngData).size(), QSize(640, 480));
}

TEST_F(GenerationFlow, AReopenedImageSaysThatItWasCopiedOnlyOnceItIs)
{
    submit("a fox");
    EXPECT_EQ(model.result()->status(ImageCopyMode::Link), "Link copied · Saved to your Desktop");
    reopenNewest();
    EXPECT_EQ(model.result()->status(ImageCopyMode::Link), "Saved to your Desktop");
    EXPECT_EQ(model.copiedKind(), std::nullopt);

    await(results.copy(ImageCopyMode::Image));
    EXPECT_EQ(model.result()->status(ImageCopyMode::Link), "Image copied · Saved to your Desktop");
    results.revealSavedFile();
    EXPECT_EQ(desktop.workspace.revealed, QStringList{folder.filePath("Desktop/Generated Image - a fox.png")});
}

TEST_F(GenerationFlow, ReopensFromTheThumbnailWhenTheFileIsGone)
{
    submit("a fox");
    QFile::remove(*model.result()->entry.savedPath);
    model.startOver();
    reopenNewest();

    EXPECT_EQ(model.stage(), Stage::Compose);
    EXPECT_EQ(model.result()->image.size(), QSize(320, 240));
    EXPECT_FALSE(model.hasSavedFile());
}

TEST_F(GenerationFlow, SaysThatAnImageIsGoneEvenFromTheChooser)
{
    await(history.add({.id = QUuid::createUuid(), .savedPath = folder.filePath("moved.png")}, {}));
    model.startOver();
    reopenNewest();

    EXPECT_EQ(model.stage(), Stage::Compose);
    EXPECT_EQ(model.content(), Content::Error);
    EXPECT_EQ(model.errorMessage(), "That image is gone — its Desktop file was moved and no preview was kept.");
}

TEST_F(GenerationFlow, AlwaysOpensOnTheChooserWithTheModelUsedLast)
{
    model.setModel(ImageGenModel::Seedream);
    model.attach(photosOf(1));
    model.toggleHistory();
    model.startOver();

    EXPECT_EQ(model.stage(), Stage::Chooser);
    EXPECT_EQ(model.content(), Content::Creating);
    EXPECT_EQ(model.highlightedModel(), ImageGenModel::Seedream);
    model.moveModelHighlight(-2);
    EXPECT_EQ(model.highlightedModel(), ImageGenModel::OpenAI);
}

} // namespace
} // namespace orv
