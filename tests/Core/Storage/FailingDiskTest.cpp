#include "Core/Storage/AppPreferences.h"
#include "Core/Storage/SettingsStore.h"
#include "Support/SmallDisk.h"
#include "Support/Testing.h"
#include "Tools/FrequentCLIs/CommandStore.h"
#include "Tools/GenerateImage/History/GenerateImageHistory.h"
#include "Tools/InjectMD/InjectMDSettings.h"
#include "Tools/Shared/Projects/OpenProjectSettings.h"

#include <QDirIterator>

namespace orv {
namespace {

/// One of the files that Orv keeps, seen from outside: what changes it, and what a fresh start reads back.
struct Store {
    QString owner; ///< As the log names it.
    QString file;
    /// Opens the store in the folder, and gives a change that leaves `n` in it.
    std::function<std::function<void(int n)>(const QString& folder)> open;
    /// What a store opened afresh finds.
    std::function<int(const QString& folder)> read;

    [[nodiscard]] int reopen(const QString& folder) const
    {
        JsonFile::waitForSaves();
        return read(folder);
    }
};

template <typename T>
std::function<void(int)> keeping(std::shared_ptr<T> store, std::function<void(T&, int)> change)
{
    return [store, change](int n) { change(*store, n); };
}

GenHistoryEntry image(int n)
{
    return {QUuid::createUuid(), QDateTime::currentDateTimeUtc(), QString::number(n), "Model", QUrl("https://i/x.png")};
}

QList<Store> stores()
{
    return {
        {"SettingsStore", "settings.json",
         [](const QString& folder) {
             return keeping<SettingsStore>(std::make_shared<SettingsStore>(folder + "/settings.json"),
                                           [](SettingsStore& store, int n) {
                                               store.set(&AppSettings::toolOrder, QStringList{QString::number(n)});
                                           });
         },
         [](const QString& folder) {
             return SettingsStore(folder + "/settings.json")->toolOrder.value_or(QStringList{"0"}).value(0).toInt();
         }},
        {"AppSettings", "app-settings.json",
         [](const QString& folder) {
             return keeping<AppPreferences>(
                 std::make_shared<AppPreferences>(folder + "/app-settings.json"),
                 [](AppPreferences& preferences, int n) { preferences.set(&Preferences::toastDuration, n); });
         },
         [](const QString& folder) { return int(AppPreferences(folder + "/app-settings.json")->toastDuration); }},
        {"CommandStore", "FrequentCLIs/commands.json",
         [](const QString& folder) {
             return keeping<CommandStore>(
                 std::make_shared<CommandStore>(folder + "/FrequentCLIs/commands.json", folder + "/commands.json"),
                 [](CommandStore& store, int n) {
                     store.replace({store.commands().first().id, "Title", QString::number(n)});
                     store.flush();
                 });
         },
         [](const QString& folder) {
             return CommandStore(folder + "/FrequentCLIs/commands.json", folder + "/commands.json")
                 .commands()
                 .first()
                 .command.toInt();
         }},
        {"InjectMDSettings", "inject-md.json",
         [](const QString& folder) {
             return keeping<InjectMDSettings>(
                 std::make_shared<InjectMDSettings>(folder + "/inject-md.json"), [](InjectMDSettings& settings, int n) {
                     settings.edit(settings.documents().first().id, &MDDocument::text, QString::number(n));
                 });
         },
         [](const QString& folder) {
             return InjectMDSettings(folder + "/inject-md.json").documents().first().text.toInt();
         }},
        {"OpenProjectSettings", "open-project.json",
         [](const QString& folder) {
             return keeping<OpenProjectSettings>(std::make_shared<OpenProjectSettings>(folder + "/open-project.json"),
                                                 [](OpenProjectSettings& settings, int n) {
                                                     settings.set(&OpenProjectChoices::agentCommand,
                                                                  QString::number(n));
                                                 });
         },
         [](const QString& folder) {
             return OpenProjectSettings(folder + "/open-project.json")->agentCommand.toInt();
         }},
        // Each change adds the n-th image: the list, the count of the month and the thumbnails must agree.
        {"GenerateImageHistory", "GenerateImage/history.json",
         [](const QString& folder) {
             return keeping<GenerateImageHistory>(std::make_shared<GenerateImageHistory>(folder + "/GenerateImage"),
                                                  [](GenerateImageHistory& history, int n) {
                                                      QImage picture(8, 8, QImage::Format_RGB32);
                                                      picture.fill(Qt::red);
                                                      await(history.add(image(n), picture));
                                                  });
         },
         [](const QString& folder) {
             const GenerateImageHistory history(folder + "/GenerateImage");
             EXPECT_EQ(history.counter().usedThisMonth(), history.entries().size());
             return int(history.entries().size());
         }},
    };
}

/// Every file below the folder, with its bytes.
QMap<QString, QByteArray> everything(const QString& folder)
{
    JsonFile::waitForSaves();
    QMap<QString, QByteArray> files;
    QDirIterator found(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (!path.endsWith(".ballast"))
            files.insert(QDir(folder).relativeFilePath(path), contentsOf(path));
    }
    return files;
}

/// Makes the change with the disk in trouble, and expects the files to stand as they were and the failure to be
/// logged under the store's name.
void expectNothingLost(const Store& store, SmallDisk& disk, const std::function<void()>& change)
{
    const QMap<QString, QByteArray> before = everything(disk.path());
    testing::internal::CaptureStderr();
    change();
    JsonFile::waitForSaves();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr((store.owner + " save failed: ").toStdString()));
    EXPECT_EQ(everything(disk.path()), before);
}

TEST(FailingDisk, AFullOrReadOnlyDiskLosesNothingThatWasSaved)
{
    for (const Store& store : stores()) {
        SCOPED_TRACE(store.file.toStdString());
        SmallDisk::run([&](SmallDisk& disk) {
            const auto change = store.open(disk.path());
            change(1);
            ASSERT_EQ(store.reopen(disk.path()), 1);

            disk.fill();
            expectNothingLost(store, disk, [&] { change(2); });
            EXPECT_EQ(store.reopen(disk.path()), 1);

            disk.empty();
            change(3);
            EXPECT_EQ(store.reopen(disk.path()), 3) << "The next save after the disk has room again writes it.";

            disk.makeReadOnly();
            expectNothingLost(store, disk, [&] { change(4); });
            EXPECT_EQ(store.reopen(disk.path()), 3);
        });
    }
}

TEST(FailingDisk, AnImageListedOnDiskKeepsItsThumbnail)
{
    SmallDisk::run([](SmallDisk& disk) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        /// The prompts of the listed images whose thumbnail is missing, and the number of thumbnails.
        const auto thumbnails = [&] {
            JsonFile::waitForSaves();
            const GenerateImageHistory history(disk.path("GenerateImage"));
            QStringList missing;
            for (const GenHistoryEntry& entry : history.entries()) {
                if (history.thumbnail(entry.id).isNull())
                    missing.append(entry.prompt);
            }
            const qsizetype files = QDir(disk.path("GenerateImage/Thumbnails")).entryList(QDir::Files).size();
            return std::pair(missing, files);
        };
        GenerateImageHistory history(disk.path("GenerateImage"));
        for (int n = 0; n < GenerateImageHistory::maxEntries; ++n)
            await(history.add(image(n), picture));
        ASSERT_EQ(thumbnails(), std::pair(QStringList(), qsizetype(50)));

        disk.fill();
        testing::internal::CaptureStderr();
        await(history.add(image(50), picture));
        EXPECT_EQ(thumbnails(), std::pair(QStringList(), qsizetype(50)))
            << "The oldest goes only once the list without it is saved.";

        disk.empty();
        await(history.add(image(51), picture));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(thumbnails(), std::pair(QStringList{"50"}, qsizetype(49)))
            << "The thumbnails of the two images that left the list are gone.";
    });
}

TEST(FailingDisk, TheUserIsToldOnceWhenSavesBeginToFail)
{
    SmallDisk::run([](SmallDisk& disk) {
        QStringList told;
        JsonFile::setFailureHandler([&](const QString& path, const QString& reason) { told.append(path + reason); });
        const auto expectTold = [&](const QStringList& expected) {
            JsonFile::waitForSaves();
            QCoreApplication::processEvents();
            EXPECT_EQ(told, expected);
        };
        AppPreferences preferences(disk.path("app-settings.json"));
        SettingsStore settings(disk.path("settings.json"));
        preferences.set(&Preferences::toastDuration, 1);
        expectTold({});

        disk.fill();
        testing::internal::CaptureStderr();
        for (const int seconds : {2, 3})
            preferences.set(&Preferences::toastDuration, seconds);
        const QString full = disk.path("app-settings.json") + "No space left on device";
        expectTold({full});

        disk.empty();
        preferences.set(&Preferences::toastDuration, 4);
        JsonFile::waitForSaves();
        disk.makeReadOnly();
        preferences.set(&Preferences::toastDuration, 5);
        settings.set(&AppSettings::disabledTools, {"uplink"});
        settings.set(&AppSettings::disabledTools, {});
        JsonFile::waitForSaves();
        QCoreApplication::processEvents();
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(told.size(), 3);
        EXPECT_TRUE(told[1].startsWith(disk.path("app-settings.json"))) << qPrintable(told[1]);
        EXPECT_TRUE(told[2].startsWith(disk.path("settings.json"))) << qPrintable(told[2]);
        JsonFile::setFailureHandler({});
    });
}

} // namespace
} // namespace orv
