#include "Core/Storage/JsonFile.h"

#include "Core/Storage/AppPreferences.h"
#include "Support/Testing.h"

namespace orv {
namespace {

struct Record {
    QUuid id;
    quint32 count = 0;
    std::optional<QString> note;

    void fields(JsonFields& json)
    {
        json.required("id", id);
        json.optional("count", count);
        json.optional("note", note);
    }
};

constexpr auto someID = R"("id":"0a1b2c3d-0000-4000-8000-00000000abcd")";

TEST(Json, DecodesStrictly)
{
    const std::pair<QByteArray, bool> members[] = {
        {R"("count":7)", true},    {R"("note":null)", true},   {R"("other":[])", true},
        {R"("count":1.5)", false}, {R"("count":-1)", false},   {R"("count":4294967296)", false},
        {R"("count":"7")", false}, {R"("count":true)", false}, {R"("note":3)", false},
    };
    for (const auto& [member, readable] : members)
        EXPECT_EQ(fromJson<Record>(parseJson('{' + member + ',' + someID + '}')).has_value(), readable)
            << member.data();
    for (const char* text : {"", "[]", "{}", R"({"id":"nonsense"})", R"({"id":7})"})
        EXPECT_FALSE(fromJson<Record>(parseJson(text))) << text;
}

TEST(Json, PrintsTheStoredLayout)
{
    Record record = *fromJson<Record>(parseJson(QByteArray("{") + someID + '}'));
    EXPECT_EQ(printJson(toJson(record)), R"({"count":0,"id":"0A1B2C3D-0000-4000-8000-00000000ABCD"})");

    record.note = "é/\"";
    EXPECT_EQ(printJson(toJson(QList{record}), JsonFormat::Pretty), R"([
  {
    "count" : 0,
    "id" : "0A1B2C3D-0000-4000-8000-00000000ABCD",
    "note" : "é\/\""
  }
])");
}

TEST(JsonFile, KeepsEveryUnreadableFileBeforeOverwritingIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("app-settings.json");
    for (const char* broken : {R"({"appearance":"light","toastDuration":4})", "{"}) {
        writeFile(path, broken);
        AppPreferences preferences(path);
        EXPECT_EQ(preferences->toastDuration, 10);
        EXPECT_EQ(contentsOf(path), broken);
        preferences.set(&Preferences::toastDuration, 20);
        preferences.set(&Preferences::toastDuration, 30);
    }

    EXPECT_EQ(AppPreferences(path)->toastDuration, 30);
    EXPECT_TRUE(contentsOf(path + ".bak").contains("light"));
    EXPECT_EQ(contentsOf(path + ".bak2"), "{");
    EXPECT_FALSE(QFile::exists(path + ".bak3"));
}

TEST(JsonFile, WritesNothingWhenTheUnreadableFileCannotBeKept)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QString(253, 'a')); // No room for ".bak" in a file name.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write("precious") > 0);
    AppPreferences preferences(path);

    testing::internal::CaptureStderr();
    preferences.set(&Preferences::soundOnComplete, true);
    EXPECT_EQ(contentsOf(path), "precious");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("AppSettings save failed: The unreadable"));
    EXPECT_TRUE(preferences->soundOnComplete);
}

} // namespace
} // namespace orv
