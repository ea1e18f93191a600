#include "Tools/Boilerplates/BoilerplateStore.h"

#include "Core/Storage/Files.h"
#include "Support/SmallDisk.h"
#include "Support/Testing.h"

#include <QDirIterator>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    stat(qPrintable(path), &status);
    return status.st_mode & 07777;
}

struct BoilerplateStoreTest : testing::Test {
    const QString root = QDir::home().filePath("Templates");
    const QString workspace = QDir::home().filePath("deep/Workspace");
    const QString source = root + "/Kit";

    static QStringList namesIn(const BoilerplateStore& store)
    {
        QStringList names;
        for (const Boilerplate& boilerplate : store.boilerplates())
            names.append(boilerplate.name);
        return names;
    }

    Result<QString> create(const QString& name, const orv::Run& run = {}) const
    {
        return await(BoilerplateStore::createProject(Boilerplate::load(source), workspace, name, run));
    }
};

TEST_F(BoilerplateStoreTest, SeedsTheBuiltInsWhole)
{
    BoilerplateStore store(root);
    await(store.reload());
    EXPECT_THAT(namesIn(store), ElementsAre("Mobile App · Android", "Mobile App · iOS", "Web App · Vite React"));
    EXPECT_THAT(entriesOf(root),
                ElementsAre(".seeded-v1", "Mobile App Android", "Mobile App iOS", "Web App Vite React"));

    // An editor that adds a final line break, or a build that drops the dot files, shows here.
    QList<std::pair<int, qint64>> filesAndBytes;
    for (const Boilerplate& boilerplate : store.boilerplates()) {
        auto& [files, bytes] = filesAndBytes.emplace_back(0, 0);
        for (QDirIterator each(boilerplate.folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             each.hasNext(); ++files)
            bytes += each.nextFileInfo().size();
        EXPECT_TRUE(boilerplate.iconAsset);
        EXPECT_TRUE(modeOf(boilerplate.folder + "/.gitignore") & S_IWUSR);
    }
    EXPECT_THAT(filesAndBytes, ElementsAre(std::pair(6, 1481), std::pair(6, 1414), std::pair(9, 1801)));
}

TEST_F(BoilerplateStoreTest, ADeletedBuiltInStaysDeletedUntilRestored)
{
    {
        BoilerplateStore store(root);
        await(store.reload());
        await(store.remove(store.boilerplates().first()));
    }
    writeFile(root + "/Mobile App iOS/README.md", "mine");
    BoilerplateStore store(root);
    EXPECT_THAT(entriesOf(root), ElementsAre(".seeded-v1", "Mobile App iOS", "Web App Vite React"));

    await(store.seedBuiltIns());
    EXPECT_EQ(store.boilerplates().size(), 3);
    EXPECT_EQ(contentsOf(root + "/Mobile App iOS/README.md"), "mine");
}

TEST_F(BoilerplateStoreTest, AHalfWrittenBuiltInIsNeitherListedNorInTheWay)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{.rlim_cur = 500, .rlim_max = usual.rlim_max}; // Only Android has a larger file.
    std::signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &tight);
    BoilerplateStore store(root);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Boilerplate seed failed for Mobile App Android: "));
    EXPECT_THAT(entriesOf(root), ElementsAre(".seeded-v1", "Mobile App iOS", "Web App Vite React"));
    await(store.seedBuiltIns());
    EXPECT_EQ(store.boilerplates().size(), 3);
}

TEST_F(BoilerplateStoreTest, SaysWhenItCannotNoteThatTheBuiltInsWereWritten)
{
    SmallDisk::run([](SmallDisk& disk) {
        for (const char* folder : {"Mobile App Android", "Mobile App iOS", "Web App Vite React"})
            writeFile(disk.path(folder) + "/boilerplate.json", "{}");
        disk.makeReadOnly();
        testing::internal::CaptureStderr();
        const BoilerplateStore store(disk.path());
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("Boilerplates could not note that the built-in ones were written"));
        EXPECT_FALSE(isOccupied(disk.path(".seeded-v1")));
    });
}

TEST_F(BoilerplateStoreTest, ListsVisibleFoldersByTheirManifests)
{
    writeFile(root + "/.seeded-v1", "");
    writeFile(root + "/loose-file", "");
    writeFile(root + "/.orv-staging-left-by-a-kill/file", "");
    writeFile(root + "/zeta/boilerplate.json", R"({"builtIn":true,"icon":"star","name":null})");
    writeFile(root + "/Beta/boilerplate.json", R"({"name":"Named","builtIn":"yes"})");
    writeFile(root + "/x/boilerplate.json", R"({"name":"alpha","icon":"../artwork/bp-react"})");
    for (const char* file : {"a", "sub/b", "sub/boilerplate.json", ".hidden", ".git/config"})
        writeFile(root + "/Beta/" + file, "");
    for (int number = 0; number < 520; ++number)
        writeFile(root + "/x/" + QString::number(number), "");
    QFile::link(root + "/x", root + "/link");
    QFile::link(root + "/x", root + "/Beta/link");

    BoilerplateStore store(root);
    await(store.reload());
    ASSERT_THAT(namesIn(store), ElementsAre("zeta", "alpha", "Beta"));
    EXPECT_EQ(store.boilerplates()[0].iconSymbol, "star");
    EXPECT_FALSE(store.boilerplates()[1].iconAsset);
    EXPECT_EQ(store.boilerplates()[1].fileCount, 500);
    EXPECT_EQ(store.boilerplates()[2].fileCount, 2);
    EXPECT_TRUE(eventually([&] { return !QFile::exists(root + "/.orv-staging-left-by-a-kill"); }));
}

TEST_F(BoilerplateStoreTest, ImportsVerbatimUnderAFreeName)
{
    const QString starter = QDir::home().filePath("Starter");
    writeFile(starter + "/__PROJECT_NAME__", "__PROJECT_NAME__");
    writeFile(starter + "/boilerplate.json", "{}");
    writeFile(starter + "/.env", "secret");
    chmod(qPrintable(starter + "/.env"), 0600);
    QFile::link("nowhere", starter + "/link");

    BoilerplateStore store(root);
    for (const char* id : {"Starter", "Starter 2", "Starter 3"})
        EXPECT_EQ((*await(store.importTemplate(starter + '/')))->id, id);
    EXPECT_THAT(entriesOf(root + "/Starter 3"), ElementsAre(".env", "__PROJECT_NAME__", "boilerplate.json", "link"));
    EXPECT_EQ(contentsOf(root + "/Starter/__PROJECT_NAME__"), "__PROJECT_NAME__");
    EXPECT_EQ(modeOf(root + "/Starter/.env"), 0600);
}

TEST_F(BoilerplateStoreTest, ARefusedImportLeavesNothing)
{
    const QString piped = QDir::home().filePath("Piped");
    writeFile(piped + "/file", "");
    mkfifo(qPrintable(piped + "/pipe"), 0600);
    BoilerplateStore store(root);
    const QStringList before = entriesOf(root);

    EXPECT_EQ(await(store.importTemplate(piped)).error().message,
              "“pipe” could not be copied: It is not a regular file.");
    for (const QString& outer : {QDir::homePath(), root})
        EXPECT_TRUE(await(store.importTemplate(outer)).error().message.endsWith("cannot be copied into itself."));
    EXPECT_EQ(entriesOf(root), before);
}

TEST_F(BoilerplateStoreTest, FillsInNamesAndSmallTextFilesOnly)
{
    const QByteArray placeholder = Boilerplate::placeholder;
    const QByteArray largest = placeholder.leftJustified(999'999);
    const std::tuple<QString, QByteArray, bool> files[] = {
        {"twice", "é " + placeholder + placeholder, true},
        {"marked", "\xEF\xBB\xBF" + placeholder, true},
        {"largest", largest, true},
        {"too-large", largest + ' ', false},
        {"streamed", largest.repeated(3), false},
        {"binary", placeholder + "\xFF", false},
        {".empty", "", false},
    };
    for (const auto& [name, bytes, isFilledIn] : files)
        writeFile(source + '/' + name, bytes);
    for (const char* name : {"a__PROJECT_NAME__.md", ".DS_Store", "boilerplate.json"})
        writeFile(source + "/__PROJECT_NAME__/" + name, "");
    QFile::link("../twice", source + "/__PROJECT_NAME__/link");

    const QString project = *create("Kité");
    EXPECT_EQ(project, workspace + "/Kité");
    for (auto [name, bytes, isFilledIn] : files)
        EXPECT_TRUE(contentsOf(project + '/' + name) == (isFilledIn ? bytes.replace(placeholder, "Kité") : bytes))
            << qPrintable(name);
    EXPECT_THAT(entriesOf(project + "/Kité"), ElementsAre("aKité.md", "link"));
    EXPECT_FALSE(QFileInfo(project + "/Kité/link").isSymLink());
    EXPECT_EQ(contentsOf(project + "/Kité/link"), "é KitéKité");
}

TEST_F(BoilerplateStoreTest, ACopyIsNoMoreReadableThanItsSource)
{
    umask(022);
    const std::pair<mode_t, mode_t> modes[] = {{0755, 0755}, {0770, 0770}, {04755, 0755}, {0600, 0600},
                                               {0640, 0640}, {0444, 0644}, {0666, 0644}};
    for (const auto& [mode, expected] : modes) {
        writeFile(source + "/private/" + QString::number(mode), Boilerplate::placeholder);
        chmod(qPrintable(source + "/private/" + QString::number(mode)), mode);
    }
    chmod(qPrintable(source + "/private"), 0700);

    const QString project = *create("Kite");
    EXPECT_EQ(modeOf(project), 0755);
    EXPECT_EQ(modeOf(project + "/private"), 0700);
    for (const auto& [mode, expected] : modes)
        EXPECT_EQ(modeOf(project + "/private/" + QString::number(mode)), expected) << std::oct << mode;
}

TEST_F(BoilerplateStoreTest, AFailedProjectLeavesNothingAndCanBeTriedAgain)
{
    writeFile(source + "/README.md", "text");
    for (const char* target : {"/dev/zero", "..", "nowhere"}) {
        QFile::link(target, source + "/link");
        EXPECT_TRUE(create("Kite").error().message.startsWith("“link” could not be ")) << target;
        EXPECT_THAT(entriesOf(workspace), IsEmpty());
        QFile::remove(source + "/link");
    }

    LatestRequest request;
    const orv::Run cancelled = request.begin();
    request.cancel();
    EXPECT_TRUE(create("Kite", cancelled).error().isCancellation());
    EXPECT_FALSE(create(QString(300, 'a')));
    EXPECT_THAT(entriesOf(workspace), IsEmpty());
    EXPECT_TRUE(create("Kite"));
}

TEST_F(BoilerplateStoreTest, WhatAKilledCopyLeftGoesButACopyThatRunsStays)
{
    const QString video = source + "/video";
    writeFile(video, "");
    ASSERT_TRUE(QFile::resize(video, 8'000'000'000)); // Sparse: it takes no room.
    const QString small = QDir::home().filePath("Small");
    writeFile(small + "/README.md", "text");
    const auto stagingIn = [this] { return QDir(workspace).entryList({".orv-staging-*"}, QDir::Dirs | QDir::Hidden); };

    LatestRequest request;
    Task<Result<QString>> large =
        BoilerplateStore::createProject(Boilerplate::load(source), workspace, "Large", request.begin());
    ASSERT_TRUE(eventually([&] { return stagingIn().size() == 1; }));
    const QString leftover = workspace + "/.orv-staging-left-by-a-kill";
    writeFile(leftover + "/file", "");
    EXPECT_TRUE(await(BoilerplateStore::createProject(Boilerplate::load(small), workspace, "Small")));
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(stagingIn().size(), 1) << "The running copy keeps its folder";

    request.cancel();
    EXPECT_TRUE(await(std::move(large)).error().isCancellation());
    EXPECT_THAT(entriesOf(workspace), ElementsAre("Small"));
}

TEST_F(BoilerplateStoreTest, NeverTouchesWhatIsInTheWay)
{
    writeFile(source + "/README.md", "text");
    writeFile(workspace + "/file", "mine");
    QDir().mkdir(workspace + "/empty");
    QFile::link("nowhere", workspace + "/link");

    for (const QString name : {"file", "empty", "link", ".", ".."})
        EXPECT_EQ(create(name).error().message, "A folder already exists at ~/deep/Workspace/" + name + '.');
    EXPECT_THAT(entriesOf(workspace), ElementsAre("empty", "file", "link"));
    EXPECT_THAT(entriesOf(workspace + "/empty"), IsEmpty());
}

TEST_F(BoilerplateStoreTest, RefusesAWorkspaceInsideTheTemplate)
{
    writeFile(source + "/README.md", "text");
    QFile::link(source, QDir::home().filePath("deep"));
    EXPECT_EQ(create("Kite").error().message, "“Kit” cannot be copied into itself.");
    EXPECT_THAT(entriesOf(source), ElementsAre("README.md"));
}

} // namespace
} // namespace orv
