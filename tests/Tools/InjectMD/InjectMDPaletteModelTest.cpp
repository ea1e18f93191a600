#include "Tools/InjectMD/InjectMDPaletteModel.h"

#include "Support/AgentLogs.h"
#include "Support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orv {
namespace {

struct InjectMDPalette : testing::Test {
    const QString path = QDir::home().filePath("inject-md.json");

    /// Documents of these names, the one at `defaultIndex` being the default.
    InjectMDSettings& settingsWith(const QStringList& fileNames, qsizetype defaultIndex)
    {
        QJsonArray documents;
        QString defaultID;
        for (const QString& fileName : fileNames) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
            documents.append(QJsonObject{{"id", id}, {"fileName", fileName}, {"template", fileName}});
            if (documents.size() == defaultIndex + 1)
                defaultID = id;
        }
        writeFile(path,
                  QJsonDocument(QJsonObject{{"documents", documents}, {"defaultDocumentID", defaultID}}).toJson());
        return settings.emplace(path);
    }

    std::optional<InjectMDSettings> settings;
};

QList<ProjectFolder> folders(int count)
{
    QList<ProjectFolder> folders;
    for (int number = 1; number <= count; ++number)
        folders.append({.path = QString("/srv/project%1").arg(number), .lastActivity = QDateTime::currentDateTime()});
    return folders;
}

TEST_F(InjectMDPalette, PreselectsTheFirstDocumentOfTheDefaultsNameAndComesBackToTheChosenOne)
{
    InjectMDPaletteModel model(settingsWith({"NOTES.md", "AGENTS.md", "AGENTS.md", "SOUL.md"}, 2));
    model.choose(settings->defaultDocument());
    model.beginChoosingDocument();
    EXPECT_TRUE(model.isChoosingDocument());
    EXPECT_EQ(model.documentChoices.selectionIndex(), 1);
    EXPECT_TRUE(model.isDefault(model.documentChoices.filtered()[2]));
    EXPECT_FALSE(model.isDefault(model.documentChoices.filtered()[1]));

    model.documentChoices.moveSelection(2);
    model.choose(*model.documentChoices.selected());
    EXPECT_EQ(model.chosenDocument().fileName, "SOUL.md");
    model.beginChoosingDocument();
    EXPECT_EQ(model.documentChoices.selectionIndex(), 3);
}

TEST_F(InjectMDPalette, TheChooseFolderRowLeadsTheFoldersAndTheSelectionWrapsOverIt)
{
    InjectMDPaletteModel model(settingsWith({"AGENTS.md"}, 0));
    const std::tuple<int, int, int> cases[] = {
        // folders, step from the first folder (or the "Choose Folder…" row without one), selection after it
        {0, 1, 0}, {0, -1, 0}, {3, -1, 0}, {3, -2, 3}, {3, 3, 0}, {3, 1, 2},
    };
    for (const auto& [count, step, expected] : cases) {
        model.folders.reset(folders(count));
        EXPECT_EQ(model.folders.selectionIndex(), count > 0 ? 1 : 0);
        model.folders.moveSelection(step);
        EXPECT_EQ(model.folders.selectionIndex(), expected) << count << " folders, step " << step;
        EXPECT_EQ(model.folders.selected().has_value(), expected > 0);
    }

    model.folders.reset(folders(3));
    model.folders.setQuery("nothing like it");
    EXPECT_EQ(model.folders.selectionIndex(), 0);
    EXPECT_FALSE(model.folders.selected());
    model.folders.setQuery("PROJECT2");
    EXPECT_EQ(model.folders.selected()->path, "/srv/project2");
}

TEST_F(InjectMDPalette, FindsTheFoldersThatHoldTheChosenFile)
{
    const QDir home = QDir::home();
    const AgentLogs logs(home.path());
    for (const char* name : {"plain", "noted", "linked", "both"}) {
        home.mkpath(name);
        logs.claude({.id = name, .cwd = home.filePath(name)});
    }
    writeFile(home.filePath("noted/NOTES.md"), "");
    writeFile(home.filePath("both/NOTES.md"), "");
    writeFile(home.filePath("both/SOUL.md"), "");
    QFile::link("nowhere", home.filePath("linked/SOUL.md"));

    InjectMDPaletteModel model(settingsWith({"NOTES.md", "SOUL.md"}, 0));
    const auto holding = [&model] {
        QStringList names;
        for (const ProjectFolder& folder : model.folders.all()) {
            if (model.holdsChosenFile(folder))
                names.append(folder.name());
        }
        names.sort();
        return names;
    };
    await(model.begin({home.path()}));
    EXPECT_EQ(model.folders.all().size(), 4);
    EXPECT_EQ(holding(), QStringList({"both", "noted"}));

    model.choose(settings->documents()[1]);
    EXPECT_TRUE(eventually([&] { return holding() == QStringList({"both", "linked"}); }));
}

} // namespace
} // namespace orv
