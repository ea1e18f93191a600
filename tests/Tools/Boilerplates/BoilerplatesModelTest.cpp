#include "Tools/Boilerplates/BoilerplatesModel.h"

#include "Support/Testing.h"

namespace orv {
namespace {

using Stage = BoilerplatesModel::Stage;

struct BoilerplatesModelTest : testing::Test {
    const QDir home = QDir::home();
    BoilerplateStore store{home.filePath("Templates")};
    BoilerplatesSettings settings{home.filePath("settings.json")};
    BoilerplatesModel model{store, settings};

    BoilerplatesModelTest() { await(store.reload()); }

    void name(const QString& text)
    {
        model.begin();
        model.templates().setQuery("REACT");
        model.choose(*model.templates().selected());
        model.setProjectName(text);
    }
};

TEST_F(BoilerplatesModelTest, CreatesTheFolderThatTheCaptionNames)
{
    EXPECT_EQ(contentsOf(home.filePath("settings.json")),
              R"({"workspacePath":")" + home.filePath("Workspace").toUtf8() + "\"}");
    settings.set(&BoilerplatesOptions::workspacePath, "~/Code");
    name(" \n");
    EXPECT_EQ(model.destinationCaption(), "will be created in ~/Code");
    EXPECT_FALSE(await(model.createProject()));
    model.setProjectName("  client/server:beta 2 ");
    EXPECT_EQ(model.nameError(), "Give the project a name first.");
    EXPECT_EQ(model.destinationCaption(), "~/Code/client-server-beta 2");

    Task<Result<QString>> first = model.createProject();
    EXPECT_TRUE(await(model.createProject()).error().isCancellation()) << "Return was pressed twice";
    EXPECT_TRUE(await(std::move(first)));
    EXPECT_EQ(model.stage(), Stage::Done);
    EXPECT_EQ(model.createdPath(), home.filePath("Code/client-server-beta 2"));

    model.begin();
    EXPECT_EQ(model.templates().selected()->id, "Web App Vite React");
    EXPECT_TRUE(model.isLastUsed(*model.templates().selected()));
}

TEST_F(BoilerplatesModelTest, AFailureStaysOnTheCardUntilTheUserGoesBack)
{
    writeFile(home.filePath("Workspace"), "a file in the way");
    name("demo");
    EXPECT_FALSE(await(model.createProject()));
    EXPECT_EQ(model.stage(), Stage::Naming);
    EXPECT_TRUE(model.nameError()->startsWith("“Workspace” could not be created: "));
    EXPECT_FALSE(settings->lastUsedTemplateID);

    model.backToTemplates();
    EXPECT_FALSE(model.nameError());
    EXPECT_EQ(model.templates().query(), "REACT");
}

TEST_F(BoilerplatesModelTest, ALongCopyHoldsNothingUpAndGoingBackAbandonsIt)
{
    const QString video = store.root() + "/Web App Vite React/video";
    writeFile(video, "");
    ASSERT_TRUE(QFile::resize(video, 8'000'000'000)); // Sparse: it takes no room.
    name("demo");
    Task<Result<QString>> creation = model.createProject();
    const auto workspaceEntries = [this] {
        return QDir(home.filePath("Workspace")).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    EXPECT_TRUE(eventually([&] { return !workspaceEntries().isEmpty(); }));
    EXPECT_TRUE(model.isCreating());

    model.backToTemplates();
    EXPECT_TRUE(await(std::move(creation)).error().isCancellation());
    EXPECT_THAT(workspaceEntries(), testing::IsEmpty());
    EXPECT_FALSE(model.nameError());
}

TEST_F(BoilerplatesModelTest, ACopyFromAnEarlierOpeningEndsWithoutDisturbingThisOne)
{
    name("demo");
    Task<Result<QString>> creation = model.createProject();
    name("other");
    EXPECT_TRUE(await(std::move(creation)));
    EXPECT_TRUE(home.exists("Workspace/demo/package.json"));
    EXPECT_EQ(model.stage(), Stage::Naming);
}

TEST_F(BoilerplatesModelTest, TakesInWhatAReloadFindsAndKeepsTheFilterAndTheSelection)
{
    model.begin();
    model.templates().setQuery("APP");
    model.templates().moveSelection(1);
    const QString selected = model.templates().selected()->id;
    writeFile(home.filePath("Templates/Admin/boilerplate.json"), R"({"name":"Admin App","builtIn":true})");

    await(store.reload());
    ASSERT_EQ(model.templates().filtered().size(), 4);
    EXPECT_EQ(model.templates().filtered().first().name, "Admin App");
    EXPECT_EQ(model.templates().query(), "APP");
    EXPECT_EQ(model.templates().selected()->id, selected);
}

} // namespace
} // namespace orv
