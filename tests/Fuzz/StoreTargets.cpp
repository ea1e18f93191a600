#include "Fuzz/FuzzTarget.h"

#include "Core/Framework/HotkeyCenter.h"
#include "Core/Storage/AppPreferences.h"
#include "Core/Text/RelativeDates.h"
#include "Support/Fakes.h"
#include "Support/TestTool.h"
#include "Tools/AITextTransform/AITextTransformSettings.h"
#include "Tools/Boilerplates/Boilerplate.h"
#include "Tools/Boilerplates/BoilerplatesSettings.h"
#include "Tools/GenerateImage/Choices/GenerateImageSettings.h"
#include "Tools/GenerateImage/History/GenerateImageHistory.h"
#include "Tools/InjectMD/InjectMDSettings.h"
#include "Tools/Promptify/PromptifySettings.h"
#include "Tools/Shared/Projects/OpenProjectSettings.h"
#include "Tools/Shared/Sessions/KavoHistoryStore.h"

namespace orv {
namespace {

/// `use` opens the store at a path and changes it. Whatever the file held, what the store saved must load again: a
/// second use sets nothing aside.
FuzzTarget::Body store(const QString& fileName, const std::function<void(const QString& path)>& use)
{
    return [=](const QByteArray& input) {
        const QString path = asFile(input, fileName);
        use(path);
        QFile::remove(path + ".bak");
        use(path);
        EXPECT_FALSE(QFile::exists(path + ".bak")) << contentsOf(path + ".bak").toStdString();
    };
}

template <typename... Records>
void expectToSurviveSaving(const QJsonValue& json)
{
    const auto check = []<typename Record>(const std::optional<Record>& record) {
        const QJsonValue saved = toJson(record.value_or(Record{}));
        const std::optional<Record> loaded = fromJson<Record>(parseJson(printJson(saved)));
        EXPECT_TRUE(loaded) << printJson(saved).toStdString();
    };
    (check(fromJson<Records>(json)), ...);
}

void useSettings(const QString& path)
{
    TestTool first({.id = "a", .name = "A", .defaultHotkey = Hotkey::controlAlt("A")});
    TestTool second({.id = "b", .name = "B", .defaultHotkey = Hotkey::controlAlt("B")});
    TestTool third({.id = "c", .name = "C"});
    SettingsStore settings(path);
    ToolRegistry registry(settings);
    FakeShortcuts shortcuts;
    HotkeyCenter hotkeys(settings, registry, shortcuts);
    registry.bootstrap({&first, &second, &third});
    hotkeys.bootstrap();

    const auto expectEachToolOnce = [&] {
        EXPECT_THAT(registry.items(), testing::UnorderedElementsAre(&first, &second, &third));
    };
    expectEachToolOnce();
    for (const Tool* tool : registry.registered()) {
        EXPECT_EQ(hotkeys.display(tool->id()).isEmpty(), !hotkeys.binding(tool->id()));
        registry.recordUsage(tool->id());
    }
    registry.togglePin("b");
    registry.move("c", "a");
    expectEachToolOnce();
}

void useDocuments(const QString& path)
{
    InjectMDSettings settings(path);
    settings.remove(settings.defaultDocument().id);
    ASSERT_FALSE(settings.documents().isEmpty());
    settings.setDefault(settings.add());
}

void useImageHistory(const QString& path)
{
    GenerateImageHistory history(QFileInfo(path).path());
    for (const GenHistoryEntry& entry : history.entries()) {
        relativeDate(entry.date);
        relativeDate(entry.expiresAt.value_or(entry.date));
        recencyTitle(entry.date);
    }
    const GenHistoryEntry entry{
        .id = QUuid::createUuid(), .date = QDateTime::currentDateTime(), .remoteURL = QUrl("https://a.example/1")};
    await(history.add(entry, QImage(1, 1, QImage::Format_Mono)));
    EXPECT_LE(history.entries().size(), GenerateImageHistory::maxEntries);
}

void useCounter(const QString& path)
{
    MonthlyCounter counter(path, [] { return QDate(2031, 3, 1); });
    counter.recordUse();
    EXPECT_GE(counter.remaining(), 0);
    EXPECT_LE(counter.remaining(), MonthlyCounter::allowance);
}

const FuzzTarget settings("Settings", store("settings.json", useSettings));
const FuzzTarget documents("Documents", store("inject-md.json", useDocuments));
const FuzzTarget imageHistory("ImageHistory", store("history.json", useImageHistory));
const FuzzTarget imageCounter("ImageCounter", store("quota.json", useCounter));

// These are plain records, and each ignores the members of the others.
const FuzzTarget choices("Choices", [](const QByteArray& input) {
    const QJsonValue json = parseJson(input);
    expectToSurviveSaving<Preferences, TransformChoices, PromptifyChoices, ImageChoices, IncludedAgents,
                          OpenProjectChoices, BoilerplatesOptions>(json);

    std::ignore = fromJson<OpenProjectChoices>(json).value_or(OpenProjectChoices()).effectiveAgentCommand();
    const std::chrono::milliseconds toastDuration = AppPreferences(asFile(input)).toastDuration();
    EXPECT_TRUE(toastDuration >= 0ms && std::in_range<int>(toastDuration.count()));
});

const FuzzTarget manifest("Manifest", [](const QByteArray& input) {
    const Boilerplate boilerplate = Boilerplate::load(QFileInfo(asFile(input, "Kit/boilerplate.json")).path());
    EXPECT_EQ(boilerplate.id, "Kit");
    EXPECT_FALSE(boilerplate.iconAsset.value_or(QString()).contains('/'));
});

} // namespace
} // namespace orv
